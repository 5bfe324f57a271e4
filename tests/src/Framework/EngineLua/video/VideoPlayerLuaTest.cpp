/*
 * Binds the video player functions to Lua and uses them on a real player and camera. The test
 * follows one player from set-up through start to stop, reading its state in Lua and then on the
 * C++ object.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/video/VideoLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/video/VideoPlayer.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;

TEST_F(EngineLuaTest, TheVideoPlayerFunctionsSetAndStartThePlayerTheyAreGiven) {
    LuaMap::RegisterType<engine::VideoPlayer>("VideoPlayer");
    LuaMap::RegisterFunction("SetVideoPlayerTargetCamera", &engine::SetVideoPlayerTargetCamera);
    LuaMap::RegisterFunction("SetVideoPlayerUrl", &engine::SetVideoPlayerUrl);
    LuaMap::RegisterFunction("StartVideoPlayer", &engine::StartVideoPlayer);
    LuaMap::RegisterFunction("StopVideoPlayer", &engine::StopVideoPlayer);
    LuaMap::RegisterFunction("IsVideoPlayerPlaying", &engine::IsVideoPlayerPlaying);
    auto* player = engine::GameObject::Create("video")->AddComponent<engine::VideoPlayer>();
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // Script and host share these two components, so the camera set from Lua can be compared by
    // pointer below.
    LuaMap::Register("player", player);
    LuaMap::Register("camera", camera);

    // The state is read once before the start: setting the camera and address must not begin
    // playback by itself.
    EXPECT_EQ(Run("SetVideoPlayerTargetCamera(player, camera) SetVideoPlayerUrl(player, 'https://v/a.mp4')\n"
                  "local before = IsVideoPlayerPlaying(player) StartVideoPlayer(player)\n"
                  "return tostring(before) .. ' ' .. tostring(IsVideoPlayerPlaying(player))"),
              "false true");
    EXPECT_EQ(player->targetCamera(), camera);
    EXPECT_EQ(player->url(), "https://v/a.mp4");
    Run("StopVideoPlayer(player)");
    EXPECT_FALSE(player->isPlaying());
    // A nil player is accepted as an argument but refused by the function, whose message arrives
    // without a chunk position.
    EXPECT_EQ(ErrorOf("StartVideoPlayer(nil)"), "A video player is needed");
}

}  // namespace
}  // namespace engine_lua_test
