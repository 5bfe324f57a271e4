/*
 * Describes images and texts to Lua. Graphic supplies color to them all, and each kind adds what
 * it shows: a sprite, a texture or a string. UiText and WorldText take everything from Text, so a
 * change to that description reaches both. Resources arrive as shared_ptr by value and are moved
 * into their setters.
 */
#include <memory>
#include <string>
#include <utility>

#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/MaskableGraphic.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/UiText.h"
#include "platform/engine/ui/WorldText.h"

namespace engine {

void DescribeLuaType(lua::Class<Graphic>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    type.Property(
        "color", [](const Graphic& g) { return g.color(); }, [](Graphic& g, Color color) { g.SetColor(color); });
}

void DescribeLuaType(lua::Class<MaskableGraphic>& type) {
    OrvexGames::InheritLuaType<Graphic>(type);
    // The material can be replaced, while mainTexture can only be read.
    type.Property(
            "material", [](const MaskableGraphic& g) { return g.material(); },
            [](MaskableGraphic& g, std::shared_ptr<Material> material) { g.SetMaterial(std::move(material)); })
        .Property("mainTexture", [](const MaskableGraphic& g) { return g.mainTexture(); })
        .Method("SetVerticesDirty", &MaskableGraphic::SetVerticesDirty)
        .Method("SetMaterialDirty", &MaskableGraphic::SetMaterialDirty);
}

void DescribeLuaType(lua::Class<Image>& type) {
    // The base is Graphic and not MaskableGraphic, so material, mainTexture and the dirty calls
    // are not offered on an Image. The same holds for RawImage and Text.
    OrvexGames::InheritLuaType<Graphic>(type);
    type.Property(
        "sprite", [](const Image& i) { return i.sprite(); },
        [](Image& i, std::shared_ptr<Sprite> sprite) { i.SetSprite(std::move(sprite)); });
}

void DescribeLuaType(lua::Class<RawImage>& type) {
    OrvexGames::InheritLuaType<Graphic>(type);
    // The parameter is the general Texture, not a Sprite as on Image.
    type.Property(
        "texture", [](const RawImage& i) { return i.texture(); },
        [](RawImage& i, std::shared_ptr<Texture> texture) { i.SetTexture(std::move(texture)); });
}

void DescribeLuaType(lua::Class<Text>& type) {
    OrvexGames::InheritLuaType<Graphic>(type);
    type.Property(
        "text", [](const Text& t) { return t.text(); }, [](Text& t, std::string text) { t.SetText(std::move(text)); });
}

void DescribeLuaType(lua::Class<UiText>& type) { OrvexGames::InheritLuaType<Text>(type); }
void DescribeLuaType(lua::Class<WorldText>& type) { OrvexGames::InheritLuaType<Text>(type); }

}  // namespace engine
