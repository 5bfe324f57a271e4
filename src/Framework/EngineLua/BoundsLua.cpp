/*
 * Describes a box to scripts. center and extents are bound straight to the type's members, while
 * size, min and max go through calls; of those three only size has a setter.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Bounds.h"

namespace engine {

void DescribeLuaType(lua::Class<Bounds>& type) {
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
