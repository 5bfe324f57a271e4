/*
 * Gives scripts two ways to drive a VideoPlayer: members on its Lua type, and free functions that
 * take the player as an argument. Both end in the same VideoPlayer calls, but the free functions
 * first pass through Player, which refuses a null pointer.
 */
#include <string>
#include <utility>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/video/VideoLua.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/lua/ScriptError.h"

namespace engine {

void DescribeLuaType(lua::Class<VideoPlayer>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    // isPlaying has no setter; Play and Stop change it.
    type.Property(
            "url", [](const VideoPlayer& p) { return p.url(); },
            [](VideoPlayer& p, std::string url) { p.SetUrl(std::move(url)); })
        .Property(
            "isLooping", [](const VideoPlayer& p) { return p.isLooping(); },
            [](VideoPlayer& p, bool looping) { p.SetLooping(looping); })
        .Property("isPlaying", [](const VideoPlayer& p) { return p.isPlaying(); })
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}

namespace {
VideoPlayer& Player(VideoPlayer* player) {
    // Throwing here, before the dereference, gives the script an error in place of a crash.
    if (player == nullptr) throw lua::ScriptError("A video player is needed");
    return *player;
}
}  // namespace

// Only the player is checked; a null camera is handed on as it is.
void SetVideoPlayerTargetCamera(VideoPlayer* player, Camera* camera) { Player(player).SetTargetCamera(camera); }
void SetVideoPlayerUrl(VideoPlayer* player, const std::string& url) { Player(player).SetUrl(url); }
void StartVideoPlayer(VideoPlayer* player) { Player(player).Play(); }
void StopVideoPlayer(VideoPlayer* player) { Player(player).Stop(); }
// A null player is an error here too, not false.
bool IsVideoPlayerPlaying(VideoPlayer* player) { return Player(player).isPlaying(); }

}  // namespace engine
