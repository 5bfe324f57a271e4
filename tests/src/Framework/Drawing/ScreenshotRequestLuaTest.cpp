/*
 * Drives a completed screenshot request from Lua: the fixture registers the types and the object,
 * and the scripts then read its properties, save it and release it. Release comes last because
 * saving is refused afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Framework/Drawing/ScreenshotRequest.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace drawing_test {
namespace {

using Game::Drawing::ScreenshotRequest;
using OrvexGames::LuaMap;

class ScreenshotRequestLuaTest : public testing_support::ShellEngine {
protected:
    ScreenshotRequestLuaTest() {
        LuaMap::RegisterType<engine::RenderTexture>();
        LuaMap::RegisterType<ScreenshotRequest>("ScreenshotRequest");
        // Scripts may save only inside the data folders, so the temporary folder is made one of
        // them.
        engine::Application::SetPersistentDataPath(folder.Path().string());
        auto capture = std::make_shared<engine::RenderTexture>(8, 6);
        capture->Create();
        // Completes the request by hand, so no camera or frame is needed.
        request->ScreenshotCompleted(std::move(capture));
        LuaMap::Register("request", request);
    }

    testing_support::TemporaryFolder folder;
    std::shared_ptr<ScreenshotRequest> request = std::make_shared<ScreenshotRequest>([](const auto&) {});
};

TEST_F(ScreenshotRequestLuaTest, ScriptsSaveInsideTheDataFoldersAndReleaseTheCapture) {
    EXPECT_EQ(Run("return tostring(request.IsReady) .. ' ' .. request.Texture.width .. 'x' .. request.Texture.height"),
              "true 8x6");
    const std::string path = (folder.Path() / "shot.png").string();
    Run("request:Save('" + path + "', 4, 3, 0.5)");
    EXPECT_TRUE(std::filesystem::exists(path));
    // A path outside those folders must raise an error, even with valid sizes.
    EXPECT_NE(ErrorOf("request:Save('/shot.png', -1, -1, 0.5)"), "no error");
    EXPECT_EQ(ErrorOf("request:Save('" + path + "', 0, 3, 0.5)"), "Screenshot size not allowed: 0 x 3");
    Run("request:Release()");
    // A released request still reports ready; only its texture tells that the capture is gone.
    EXPECT_EQ(Run("return tostring(request.IsReady) .. ' ' .. tostring(request.Texture:IsCreated())"), "true false");
    EXPECT_EQ(ErrorOf("request:Save('" + path + "', -1, -1, 0.5)"), "The screenshot was released");
}

}  // namespace
}  // namespace drawing_test
