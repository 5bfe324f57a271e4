/*
 * Describes the canvas to Lua: how it renders, which camera it uses, how it is sorted and scaled.
 */
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

void DescribeLuaType(lua::Class<Canvas>& type) {
    // The base is Component and not Renderer, so the canvas declares a sortingOrder of its own
    // below.
    OrvexGames::InheritLuaType<Component>(type);
    // ForceUpdateCanvases is static, so scripts call it on the type and not on one canvas. The
    // other entries are properties of a single canvas.
    type.Static("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases)
        .Property(
            "renderMode", [](const Canvas& c) { return c.renderMode(); },
            [](Canvas& c, RenderMode mode) { c.SetRenderMode(mode); })
        .Property(
            "worldCamera", [](const Canvas& c) { return c.worldCamera(); },
            [](Canvas& c, Camera* camera) { c.SetWorldCamera(camera); })
        .Property(
            "sortingOrder", [](const Canvas& c) { return c.sortingOrder(); },
            [](Canvas& c, int order) { c.SetSortingOrder(order); })
        .Property(
            "overrideSorting", [](const Canvas& c) { return c.overrideSorting(); },
            [](Canvas& c, bool overrides) { c.SetOverrideSorting(overrides); })
        .Property(
            "scaleFactor", [](const Canvas& c) { return c.scaleFactor(); },
            [](Canvas& c, float factor) { c.SetScaleFactor(factor); });
}

}  // namespace engine
