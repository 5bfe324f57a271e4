/*
 * Describes four integer edge offsets to scripts, with horizontal and vertical as getters only.
 * Each constructor argument defaults to 0, so passing just 4 gives left 4 and 0 for the rest.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/RectOffset.h"

namespace engine {

void DescribeLuaType(lua::Class<RectOffset>& type) {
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

}  // namespace engine
