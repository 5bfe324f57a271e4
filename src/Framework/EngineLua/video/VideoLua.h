#pragma once

#include <string>

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's video wing.

namespace engine {
class Camera;
class VideoPlayer;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(VideoPlayer)

namespace engine {
void DescribeLuaType(lua::Class<VideoPlayer>& type);

// "SetVideoPlayerTargetCamera", "SetVideoPlayerUrl", "StartVideoPlayer",
// "StopVideoPlayer" and "IsVideoPlayerPlaying"; each needs a player.
void SetVideoPlayerTargetCamera(VideoPlayer* player, Camera* camera);
void SetVideoPlayerUrl(VideoPlayer* player, const std::string& url);
void StartVideoPlayer(VideoPlayer* player);
void StopVideoPlayer(VideoPlayer* player);
bool IsVideoPlayerPlaying(VideoPlayer* player);
}  // namespace engine
