#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's video wing.

namespace engine {
class VideoPlayer;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(VideoPlayer)

namespace engine {
void DescribeLuaType(lua::Class<VideoPlayer>& type);
}  // namespace engine
