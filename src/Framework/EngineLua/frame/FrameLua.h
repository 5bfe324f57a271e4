#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's frame wing.

namespace engine {
class Time;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(Time)

namespace engine {
void DescribeLuaType(lua::Class<Time>& type);
}  // namespace engine
