#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's fx wing.

namespace engine {
class Animator;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(Animator)

namespace engine {
void DescribeLuaType(lua::Class<Animator>& type);
}  // namespace engine
