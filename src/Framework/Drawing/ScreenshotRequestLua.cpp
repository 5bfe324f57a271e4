/*
 * Exposes a screenshot request to Lua through small functions that forward to the C++ object. Save
 * does more: it turns the script's path into a target with ScriptFileAccess, then runs the C++
 * Save inside AsScriptError.
 */
#include "Framework/Drawing/ScreenshotRequest.h"

#include <string>

#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "platform/lua/Class.h"
#include "platform/lua/ScriptError.h"

namespace Game::Drawing {

// Scripts save only inside the data folders; what fails reaches them as a script error.
void DescribeLuaType(lua::Class<ScreenshotRequest>& type) {
    type.Property("Texture", [](const ScreenshotRequest& request) { return request.Texture(); })
        .Property("IsReady", [](const ScreenshotRequest& request) { return request.IsReady(); })
        .Method("Release", [](ScreenshotRequest& request) { request.Release(); })
        .Method("Save", [](const ScreenshotRequest& request, const std::string& path, int x, int y, float center) {
            // Resolved before the wrapper below, which therefore covers only what request.Save
            // throws.
            const std::string target = OrvexGames::ScriptFileAccess::ToWrite(path).string();
            lua::AsScriptError([&] { request.Save(target, x, y, center); });
        });
}

}  // namespace Game::Drawing
