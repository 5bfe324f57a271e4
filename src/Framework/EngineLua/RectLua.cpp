/*
 * Describes a rectangle to scripts. x, y, width and height are bound straight to its members, and
 * the edges, corners and other derived values are asked from the Rect on each getter call.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Rect.h"

namespace engine {

void DescribeLuaType(lua::Class<Rect>& type) {
    // The derived values have no setters: a script cannot assign position or center, and works
    // through x and y instead.
    type.Constructor([](float x, float y, float width, float height) { return Rect(x, y, width, height); })
        .Property("x", &Rect::x)
        .Property("y", &Rect::y)
        .Property("width", &Rect::width)
        .Property("height", &Rect::height)
        .Property("xMin", [](const Rect& r) { return r.xMin(); })
        .Property("yMin", [](const Rect& r) { return r.yMin(); })
        .Property("xMax", [](const Rect& r) { return r.xMax(); })
        .Property("yMax", [](const Rect& r) { return r.yMax(); })
        .Property("position", [](const Rect& r) { return r.position(); })
        .Property("size", [](const Rect& r) { return r.size(); })
        .Property("center", [](const Rect& r) { return r.center(); })
        .Property("min", [](const Rect& r) { return r.min(); })
        .Property("max", [](const Rect& r) { return r.max(); })
        .Method("Contains", &Rect::Contains);
}

}  // namespace engine
