#pragma once

#include <string>

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's values wing.

namespace engine {
struct Bounds;
struct Color;
class DateTime;
class DateTimeOffset;
struct Quaternion;
struct Ray;
struct Rect;
struct RectOffset;
class TimeSpan;
struct Vector2;
struct Vector3;
struct Vector4;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(Bounds)
ENGINE_LUA_TYPE_NAME(Color)
ENGINE_LUA_TYPE_NAME(DateTime)
ENGINE_LUA_TYPE_NAME(DateTimeOffset)
ENGINE_LUA_TYPE_NAME(Quaternion)
ENGINE_LUA_TYPE_NAME(Ray)
ENGINE_LUA_TYPE_NAME(Rect)
ENGINE_LUA_TYPE_NAME(RectOffset)
ENGINE_LUA_TYPE_NAME(TimeSpan)
ENGINE_LUA_TYPE_NAME(Vector2)
ENGINE_LUA_TYPE_NAME(Vector3)
ENGINE_LUA_TYPE_NAME(Vector4)

namespace engine {
void DescribeLuaType(lua::Class<Bounds>& type);
void DescribeLuaType(lua::Class<Color>& type);
void DescribeLuaType(lua::Class<DateTime>& type);
void DescribeLuaType(lua::Class<DateTimeOffset>& type);
void DescribeLuaType(lua::Class<Quaternion>& type);
void DescribeLuaType(lua::Class<Ray>& type);
void DescribeLuaType(lua::Class<Rect>& type);
void DescribeLuaType(lua::Class<RectOffset>& type);
void DescribeLuaType(lua::Class<TimeSpan>& type);

// "DaysToTimeSpan" (TimeSpanLua.cpp).
TimeSpan DaysToTimeSpan(int days);
void DescribeLuaType(lua::Class<Vector2>& type);
void DescribeLuaType(lua::Class<Vector3>& type);
void DescribeLuaType(lua::Class<Vector4>& type);
}  // namespace engine

namespace OrvexGames {
// "Guid": a new random identifier, 32 lower-case hexadecimal digits in groups
// of 8, 4, 4, 4 and 12 joined by "-"; "DecodeBase64": the text Base64 stands
// for, a script error for text that is no Base64 (TextValuesLua.cpp).
std::string GetGuid();
std::string DecodeBase64(const std::string& text);
}  // namespace OrvexGames
