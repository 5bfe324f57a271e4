/*
 * Lets scripts rename a texture and read its size. Texture2D takes these members over as its base,
 * so one added here shows up there too.
 */
#include <string>
#include <utility>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Texture.h"

namespace engine {

void DescribeLuaType(lua::Class<Texture>& type) {
    type.Property(
            "name", [](const Texture& t) { return t.name(); },
            [](Texture& t, std::string name) { t.SetName(std::move(name)); })
        .Property("width", [](const Texture& t) { return t.width(); })
        .Property("height", [](const Texture& t) { return t.height(); });
}

}  // namespace engine
