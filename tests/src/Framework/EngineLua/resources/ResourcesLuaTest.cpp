/*
 * Checks how scripts use textures, sprites and materials that C++ and Lua own together. The
 * fixture builds one of each and publishes the shared pointers as globals, so a resource lives for
 * as long as either side holds it. The tests cover reading values, setting material properties by
 * name, and the end of a resource's life once both sides have let go.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/Sprite.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;

class EngineLuaResources : public EngineLuaTest {
protected:
    // Members are initialised in the order of their declaration, so texture must stay declared
    // before sprite, which is built from it.
    EngineLuaResources()
        : texture(std::make_shared<engine::Texture2D>(512, 256)),
          sprite(std::make_shared<engine::Sprite>(texture, engine::Rect(0, 0, 200, 100),
                                                  engine::Vector2(0.5f, 0.5f))),
          material(std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Brush"))) {
        texture->SetName("sheet");
        LuaMap::Register("texture", texture);
        LuaMap::Register("sprite", sprite);
        LuaMap::Register("material", material);
    }
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Material> material;
};

TEST_F(EngineLuaResources, SpritesAndTexturesAreOneUserdataPerResource) {
    // The pivot is given as a fraction and read in pixels: 0.5 of 200 by 100 is (100, 50). At 100
    // pixels per unit the bounds measure 2 by 1. rawequal passes only if sprite.texture yields the
    // same userdata as the global, not an equal copy.
    const LuaCase cases[] = {
        {"return sprite.texture.width .. 'x' .. sprite.texture.height .. ' ' .. sprite.texture.name",
         "512x256 sheet"},
        {"return rawequal(sprite.texture, texture)", "true"},
        {"return getmetatable(texture).__name", "engine.Texture2D"},
        {"return sprite.rect.width .. ' ' .. tostring(sprite.pivot) .. ' ' .. sprite.pixelsPerUnit",
         "200 (100.00, 50.00) 100"},
        {"return tostring(sprite.bounds.size)", "(2.00, 1.00, 0.00)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaResources, MaterialsTakePropertiesByName) {
    Run(R"(
        material.color = _G['engine.Color'].red
        material:SetFloat('_Visible', 1)
        material:SetColor('_Tint', _G['engine.Color'].blue)
        material.mainTexture = texture
    )");
    EXPECT_EQ(material->color(), engine::Color::red());
    EXPECT_EQ(material->GetFloat("_Visible"), 1.0f);
    EXPECT_EQ(material->GetColor("_Tint"), engine::Color::blue());
    EXPECT_EQ(material->mainTexture(), texture);
    // Properties that were never set read as 0, a transparent black or nil, so the sum is 1 + 0.
    // The third row can give "nil" only when rawequal is true; otherwise it would give "false".
    const LuaCase cases[] = {
        {"return material.shader.name", "Brush"},
        {"return material:GetFloat('_Visible') + material:GetFloat('_Unset')", "1"},
        {"return rawequal(material.mainTexture, texture) and tostring(material:GetTexture('_Mask'))", "nil"},
        {"return tostring(material:GetColor('_Unset'))", "RGBA(0.000, 0.000, 0.000, 0.000)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaResources, AResourceLivesWhileAScriptHoldsIt) {
    // A weak pointer watches the texture without keeping it alive.
    std::weak_ptr<engine::Texture2D> watched = texture;
    Run("kept = texture");
    // Drops the fixture's own references, the sprite included because it holds the texture too.
    // From here on Lua alone keeps the texture alive.
    material.reset();
    sprite.reset();
    texture.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(Run("return kept.width"), "512");
    // The sprite global must be cleared as well, since it still leads to the texture. The full
    // collection then releases Lua's shares at once instead of at some later moment.
    Run("kept = nil texture = nil sprite = nil material = nil collectgarbage()");
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace engine_lua_test
