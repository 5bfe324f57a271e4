#include "Framework/Drawing/ScreenshotRequest.h"
#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "platform/lua/Class.h"

namespace Game::Drawing {

// Scripts save only inside the data folders.
void DescribeLuaType(lua::Class<ScreenshotRequest>& type) {
    type.Property("Texture", [](const ScreenshotRequest& request) { return request.Texture(); })
        .Property("IsReady", [](const ScreenshotRequest& request) { return request.IsReady(); })
        .Method("Release", [](ScreenshotRequest& request) { request.Release(); })
        .Method("Save", [](const ScreenshotRequest& request, const std::string& path, int x, int y, float center) {
            request.Save(OrvexGames::ScriptFileAccess::ToWrite(path).string(), x, y, center);
        });
}

}  // namespace Game::Drawing
