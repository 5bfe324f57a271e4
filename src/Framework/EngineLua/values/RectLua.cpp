/*
 * Describes three box-like values to Lua: Rect, RectOffset and Bounds. Each overload fills in the
 * lua::Class it is given and shares no state with the others. Stored fields are bound by member
 * pointer, while derived values are bound through getters, with a setter for Bounds.size alone.
 */
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/Bounds.h"
#include "platform/engine/values/Rect.h"
#include "platform/engine/values/RectOffset.h"

namespace engine {

void DescribeLuaType(lua::Class<Rect>& type) {
    // The edges, corners, size and center have getters only, so a script changes a Rect through x,
    // y, width and height.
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

void DescribeLuaType(lua::Class<RectOffset>& type) {
    // With a default for every parameter, RectOffset() is all zeros and RectOffset(5) sets just
    // the left side. The order is left, right, top, bottom, not clockwise.
    type.Constructor(
            [](int left, int right, int top, int bottom) { return RectOffset(left, right, top, bottom); },
            lua::Defaults{0, 0, 0, 0})
        .Property("left", &RectOffset::left)
        .Property("right", &RectOffset::right)
        .Property("top", &RectOffset::top)
        .Property("bottom", &RectOffset::bottom)
        .Property("horizontal", [](const RectOffset& offset) { return offset.horizontal(); })
        .Property("vertical", [](const RectOffset& offset) { return offset.vertical(); });
}

void DescribeLuaType(lua::Class<Bounds>& type) {
    // The constructor takes the size although the bound field is extents. Writing size therefore
    // goes through SetSize, which leaves the conversion to Bounds itself; min and max cannot be
    // assigned.
    type.Constructor([](Vector3 center, Vector3 size) { return Bounds(center, size); })
        .Property("center", &Bounds::center)
        .Property("extents", &Bounds::extents)
        .Property(
            "size", [](const Bounds& b) { return b.size(); },
            [](Bounds& b, Vector3 size) { b.SetSize(size); })
        .Property("min", [](const Bounds& b) { return b.min(); })
        .Property("max", [](const Bounds& b) { return b.max(); })
        .Method("Contains", &Bounds::Contains);
}

}  // namespace engine
