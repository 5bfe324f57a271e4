/*
 * Lets scripts rename a sprite and read its texture, geometry and scale. name is the only member
 * with a setter, and no constructor is described, so scripts work with sprites they are handed.
 */
#include <string>
#include <utility>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Sprite.h"

namespace engine {

void DescribeLuaType(lua::Class<Sprite>& type) {
    type.Property(
            "name", [](const Sprite& s) { return s.name(); },
            [](Sprite& s, std::string name) { s.SetName(std::move(name)); })
        .Property("texture", [](const Sprite& s) { return s.texture(); })
        .Property("rect", [](const Sprite& s) { return s.rect(); })
        .Property("pivot", [](const Sprite& s) { return s.pivot(); })
        .Property("pixelsPerUnit", [](const Sprite& s) { return s.pixelsPerUnit(); })
        .Property("bounds", [](const Sprite& s) { return s.bounds(); });
}

}  // namespace engine
