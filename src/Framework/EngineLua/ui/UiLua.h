#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's ui wing.

namespace engine {
class Canvas;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(Canvas)

namespace engine {
void DescribeLuaType(lua::Class<Canvas>& type);
}  // namespace engine
