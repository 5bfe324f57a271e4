#include <string>
#include <utility>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/video/VideoLua.h"
#include "platform/engine/video/VideoPlayer.h"

namespace engine {

void DescribeLuaType(lua::Class<VideoPlayer>& type) {
    OrvexGames::InheritLuaType<Component>(type);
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

}  // namespace engine
