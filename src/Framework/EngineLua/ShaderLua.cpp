/*
 * Lets scripts read a shader's name; there is no setter.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Shader.h"

namespace engine {

void DescribeLuaType(lua::Class<Shader>& type) {
    type.Property("name", [](const Shader& s) { return s.name(); });
}

}  // namespace engine
