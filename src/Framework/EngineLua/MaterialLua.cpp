/*
 * Lets scripts read and change a material's name, shader, colours, textures and floats. color and
 * mainTexture work without a property name; the Get and Set methods take one to reach a particular
 * shader property.
 */
#include <memory>
#include <string>
#include <utility>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Material.h"

namespace engine {

void DescribeLuaType(lua::Class<Material>& type) {
    // SetColor is overloaded, with and without a property name, so a bare member pointer would be
    // ambiguous; the lambda picks the overload. Shaders and textures come in as shared_ptr and are
    // moved on to the setter.
    type.Property(
            "name", [](const Material& m) { return m.name(); },
            [](Material& m, std::string name) { m.SetName(std::move(name)); })
        .Property(
            "shader", [](const Material& m) { return m.shader(); },
            [](Material& m, std::shared_ptr<Shader> shader) { m.SetShader(std::move(shader)); })
        .Property(
            "color", [](const Material& m) { return m.color(); },
            [](Material& m, Color color) { m.SetColor(color); })
        .Property(
            "mainTexture", [](const Material& m) { return m.mainTexture(); },
            [](Material& m, std::shared_ptr<Texture> texture) { m.SetMainTexture(std::move(texture)); })
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetColor",
                [](const Material& m, const std::string& property) { return m.GetColor(property); })
        .Method("SetColor",
                [](Material& m, const std::string& property, Color color) { m.SetColor(property, color); })
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTexture", &Material::SetTexture);
}

}  // namespace engine
