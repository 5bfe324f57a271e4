#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's device wing.

namespace engine {
class Application;
class Input;
enum class KeyCode;
enum class RuntimePlatform;
class Screen;
class SystemInfo;
struct Touch;
enum class TouchPhase;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(Application)
ENGINE_LUA_TYPE_NAME(Input)
ENGINE_LUA_TYPE_NAME(Screen)
ENGINE_LUA_TYPE_NAME(SystemInfo)
ENGINE_LUA_TYPE_NAME(Touch)
ENGINE_LUA_ENUM_NAME(KeyCode)
ENGINE_LUA_ENUM_NAME(RuntimePlatform)
ENGINE_LUA_ENUM_NAME(TouchPhase)

namespace engine {
void DescribeLuaType(lua::Class<Application>& type);
void DescribeLuaType(lua::Class<Input>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<KeyCode>>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<RuntimePlatform>>& type);
void DescribeLuaType(lua::Class<Screen>& type);
void DescribeLuaType(lua::Class<SystemInfo>& type);
void DescribeLuaType(lua::Class<Touch>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<TouchPhase>>& type);
}  // namespace engine
