#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "Framework/Lua/LuaMap.h"

// The Lua faces of the engine's types. Each <Type>Lua.cpp describes one type's
// members, so the registry publishes it in one line:
//   LuaMap::RegisterType<engine::Vector3>("Vec3");
// Value types are copied into their userdata, engine objects travel by weak
// handle, and shared resources (textures, sprites, materials) by shared_ptr.
// An enumeration is published through LuaEnum<E>:
//   LuaMap::RegisterType<LuaEnum<engine::KeyCode>>("KeyCode");

namespace OrvexGames {
// The Lua type of enumeration E, which the type builder cannot take itself (it
// builds classes): no instances, only E's values as static numbers.
template <class E>
struct LuaEnum {};
}  // namespace OrvexGames

namespace engine {
class Application;
struct Bounds;
class Camera;
enum class CameraClearFlags;
class Canvas;
struct Color;
class Component;
class DateTime;
class DateTimeOffset;
class GameObject;
class Input;
enum class KeyCode;
class Material;
class Object;
struct Quaternion;
struct Rect;
struct RectOffset;
class RectTransform;
enum class RuntimePlatform;
class Screen;
class Shader;
class Sprite;
class SystemInfo;
class Texture;
class Texture2D;
class Time;
class TimeSpan;
struct Touch;
enum class TouchPhase;
class Transform;
struct Vector2;
struct Vector3;
}  // namespace engine

// Full Lua names: "engine.<Type>".
#define ENGINE_LUA_TYPE_NAME(Type)                            \
    template <>                                               \
    struct OrvexGames::LuaTypeName<engine::Type> {            \
        static constexpr const char* value = "engine." #Type; \
    };
ENGINE_LUA_TYPE_NAME(Application)
ENGINE_LUA_TYPE_NAME(Bounds)
ENGINE_LUA_TYPE_NAME(Camera)
ENGINE_LUA_TYPE_NAME(Canvas)
ENGINE_LUA_TYPE_NAME(Color)
ENGINE_LUA_TYPE_NAME(Component)
ENGINE_LUA_TYPE_NAME(DateTime)
ENGINE_LUA_TYPE_NAME(DateTimeOffset)
ENGINE_LUA_TYPE_NAME(GameObject)
ENGINE_LUA_TYPE_NAME(Input)
ENGINE_LUA_TYPE_NAME(Material)
ENGINE_LUA_TYPE_NAME(Object)
ENGINE_LUA_TYPE_NAME(Quaternion)
ENGINE_LUA_TYPE_NAME(Rect)
ENGINE_LUA_TYPE_NAME(RectOffset)
ENGINE_LUA_TYPE_NAME(RectTransform)
ENGINE_LUA_TYPE_NAME(Screen)
ENGINE_LUA_TYPE_NAME(Shader)
ENGINE_LUA_TYPE_NAME(Sprite)
ENGINE_LUA_TYPE_NAME(SystemInfo)
ENGINE_LUA_TYPE_NAME(Texture)
ENGINE_LUA_TYPE_NAME(Texture2D)
ENGINE_LUA_TYPE_NAME(Time)
ENGINE_LUA_TYPE_NAME(TimeSpan)
ENGINE_LUA_TYPE_NAME(Touch)
ENGINE_LUA_TYPE_NAME(Transform)
ENGINE_LUA_TYPE_NAME(Vector2)
ENGINE_LUA_TYPE_NAME(Vector3)
#define ENGINE_LUA_ENUM_NAME(Enum)                                      \
    template <>                                                         \
    struct OrvexGames::LuaTypeName<OrvexGames::LuaEnum<engine::Enum>> { \
        static constexpr const char* value = "engine." #Enum;           \
    };
ENGINE_LUA_ENUM_NAME(CameraClearFlags)
ENGINE_LUA_ENUM_NAME(KeyCode)
ENGINE_LUA_ENUM_NAME(RuntimePlatform)
ENGINE_LUA_ENUM_NAME(TouchPhase)
#undef ENGINE_LUA_TYPE_NAME
#undef ENGINE_LUA_ENUM_NAME

namespace engine {
void DescribeLuaType(lua::Class<Application>& type);
void DescribeLuaType(lua::Class<Bounds>& type);
void DescribeLuaType(lua::Class<Camera>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<CameraClearFlags>>& type);
void DescribeLuaType(lua::Class<Canvas>& type);
void DescribeLuaType(lua::Class<Color>& type);
void DescribeLuaType(lua::Class<Component>& type);
void DescribeLuaType(lua::Class<DateTime>& type);
void DescribeLuaType(lua::Class<DateTimeOffset>& type);
void DescribeLuaType(lua::Class<GameObject>& type);
void DescribeLuaType(lua::Class<Input>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<KeyCode>>& type);
void DescribeLuaType(lua::Class<Material>& type);
void DescribeLuaType(lua::Class<Object>& type);
void DescribeLuaType(lua::Class<Quaternion>& type);
void DescribeLuaType(lua::Class<Rect>& type);
void DescribeLuaType(lua::Class<RectOffset>& type);
void DescribeLuaType(lua::Class<RectTransform>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<RuntimePlatform>>& type);
void DescribeLuaType(lua::Class<Screen>& type);
void DescribeLuaType(lua::Class<Shader>& type);
void DescribeLuaType(lua::Class<Sprite>& type);
void DescribeLuaType(lua::Class<SystemInfo>& type);
void DescribeLuaType(lua::Class<Texture>& type);
void DescribeLuaType(lua::Class<Texture2D>& type);
void DescribeLuaType(lua::Class<Time>& type);
void DescribeLuaType(lua::Class<TimeSpan>& type);
void DescribeLuaType(lua::Class<Touch>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<TouchPhase>>& type);
void DescribeLuaType(lua::Class<Transform>& type);
void DescribeLuaType(lua::Class<Vector2>& type);
void DescribeLuaType(lua::Class<Vector3>& type);
}  // namespace engine

namespace OrvexGames {

// Gives `type` the members of its base B; B is described first, so that a
// type registered on its own finds its base in the state.
template <class B, class T>
void InheritLuaType(lua::Class<T>& type) {
    lua::Class<B> base(type.State(), LuaTypeName<B>::value);
    DescribeLuaType(base);
    type.template Base<B>();
}

// Each value of the enumeration a read-only static number.
template <class E>
void AddLuaEnumValue(lua::Class<LuaEnum<E>>& type, const std::string& name, E value) {
    type.StaticProperty(name.c_str(), [value] { return value; });
}

template <class E>
void AddLuaEnumValues(lua::Class<LuaEnum<E>>& type, std::initializer_list<std::pair<const char*, E>> values) {
    for (const auto& [name, value] : values) AddLuaEnumValue(type, name, value);
}

// A number with `decimals` decimals, for the texts of vectors and colours; one
// that rounds to zero shows no sign.
inline std::string FixedText(float value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    const char* digits = text[0] == '-' ? text + 1 : text;
    return std::strspn(digits, "0.") == std::strlen(digits) ? digits : text;
}

}  // namespace OrvexGames
