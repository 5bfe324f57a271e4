/*
 * Describes the engine's assets to Lua: fonts, textures, sprites, materials and shaders. Each
 * overload registers one type, and the two special textures build on Texture, so they share its
 * members. Whatever has no setter here is read-only to scripts. Textures and shaders are handed to
 * a material as shared pointers, not as bare ones.
 */
#include "Framework/EngineLua/resources/ResourcesLua.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/resources/FontAsset.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/resources/Shader.h"
#include "platform/engine/resources/Sprite.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/resources/Texture2D.h"

namespace engine {

void DescribeLuaType(lua::Class<FontAsset>& type) {
    type.Property("name", [](const FontAsset& f) { return f.name(); });
}

// Base for Texture2D and RenderTexture. Scripts may rename a texture but not resize it, as width
// and height have getters only.
void DescribeLuaType(lua::Class<Texture>& type) {
    type.Property(
            "name", [](const Texture& t) { return t.name(); },
            [](Texture& t, std::string name) { t.SetName(std::move(name)); })
        .Property("width", [](const Texture& t) { return t.width(); })
        .Property("height", [](const Texture& t) { return t.height(); });
}

// Adds nothing of its own, yet needs its own Lua class so that functions can ask for or return a
// Texture2D by type.
void DescribeLuaType(lua::Class<Texture2D>& type) { OrvexGames::InheritLuaType<Texture>(type); }

void DescribeLuaType(lua::Class<RenderTexture>& type) {
    // Brings in name, width and height; only what concerns the render target itself is added
    // below.
    OrvexGames::InheritLuaType<Texture>(type);
    type.Property("depth", [](const RenderTexture& t) { return t.depth(); })
        .Method("IsCreated", [](const RenderTexture& t) { return t.IsCreated(); })
        .Method("Create", [](RenderTexture& t) { t.Create(); })
        .Method("Release", [](RenderTexture& t) { t.Release(); });
}

// Only the name can be changed from a script. The texture, rect, pivot and scale are readable, so
// a sprite with another cut or pivot cannot be made by editing this one.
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

void DescribeLuaType(lua::Class<Material>& type) {
    // The setters for shader and mainTexture take a shared pointer by value and move it on, so the
    // material is handed a share of the ownership without an extra reference count. The color and
    // mainTexture properties need no name, while the Get and Set methods below take the name of a
    // shader property.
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

// Scripts can pass a shader to a material and read its name, but change nothing in it.
void DescribeLuaType(lua::Class<Shader>& type) {
    type.Property("name", [](const Shader& s) { return s.name(); });
}

}  // namespace engine
