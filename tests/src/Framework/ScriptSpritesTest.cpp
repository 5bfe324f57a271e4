/*
 * Checks the Lua functions that flip, mask and measure a SpriteRenderer. One renderer is set up in
 * C++ with a sprite of known size, position and scale, and a table of chunks then changes and
 * reads it in turn. Changes made by one chunk stay for the next, so the table's order is part of
 * the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/resources/Sprite.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "tests/src/Framework/ScriptApiFixture.h"

namespace script_api_test {
namespace {

class ScriptSpritesTest : public ScriptApiFixture {};

TEST_F(ScriptSpritesTest, RenderersFlipMaskAndMeasureTheirSprites) {
    engine::GameObject* card = engine::GameObject::Create("card");
    card->transform()->SetPosition({10, 0, 0});
    // A scale other than 1 makes the sprite's own size differ from its bounds in the world.
    card->transform()->SetLocalScale({2, 1, 1});
    auto* renderer = card->AddComponent<engine::SpriteRenderer>();
    // 200 x 100 pixels at 100 per unit, pivot at the lower left corner.
    renderer->SetSprite(std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(200, 100),
                                                         engine::Rect(0, 0, 200, 100), engine::Vector2(0, 0)));
    Run("card = getSpriteRenderer(GameObject.Find('card').transform)");
    // The sprite measures 200 / 100 = 2 by 100 / 100 = 1 unit, and getSpriteSize ignores the
    // scale. The bounds include it: width 2 * 2 = 4, starting at the pivot x 10, so the centre is
    // 10 + 4 / 2 = 12. The vertical flip is still on at that point, and the expected centre stays
    // at y 0.5.
    const LuaCase cases[] = {
        {"return tostring(GetFlipX(card)) .. tostring(GetFlipY(card))", "falsefalse"},
        {"SetFlipX(card, true) return tostring(GetFlipX(card)) .. tostring(GetFlipY(card))", "truefalse"},
        {"SetFlipY(card, true) SetFlipX(card, false) return tostring(GetFlipX(card)) .. tostring(GetFlipY(card))",
         "falsetrue"},
        {"return tostring(getSpriteSize(card))", "(2.00, 1.00, 0.00)"},
        {"local b = getSpriteBounds(card) return tostring(b.center) .. ' ' .. tostring(b.size)",
         "(12.00, 0.50, 0.00) (4.00, 1.00, 0.00)"},
        {"setSpriteMaskInteraction(card, SpriteMaskInteraction.VisibleInsideMask) return card.maskInteraction", "1"},
        {"return SpriteMaskInteraction.None .. SpriteMaskInteraction.VisibleOutsideMask", "02"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // Reads the value from the component too, so the Lua constant and the C++ enumerator are shown
    // to agree.
    EXPECT_EQ(renderer->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
    // The functions want the renderer itself and do not look it up from a transform.
    EXPECT_EQ(ErrorOf("SetFlipX(GameObject.Find('card').transform, true)"),
              "test:1: bad argument #1 to 'SetFlipX' (engine.SpriteRenderer expected, got engine.Transform)");
    EXPECT_EQ(ErrorOf("getSpriteSize(nil)"),
              "test:1: bad argument #1 to 'getSpriteSize' (engine.SpriteRenderer expected, got nil)");
}

}  // namespace
}  // namespace script_api_test
