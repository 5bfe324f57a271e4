/*
 * Checks how scripts add components by type name, look them up, and change sorting orders through
 * a hierarchy. Type names are strings resolved at run time, so much of the testing is about which
 * names resolve and which error a bad one gives. Successful calls go through tables of Lua chunks
 * compared as text, where a nil result reads as an empty string. The chunks of one table share Lua
 * globals and scene objects, so their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Framework/Events/OrvexAnimationEventSupport.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "tests/src/Framework/ScriptApiFixture.h"

namespace script_api_test {
namespace {

using ::testing::ElementsAre;

class ScriptComponentsTest : public ScriptApiFixture {};

TEST_F(ScriptComponentsTest, OnlyTheEnginesKindsAreAddedByTheirFullNames) {
    Run("hero = GameObject('hero')");
    // All four chunks add to the same hero, and the last one adds a second SpriteRenderer. The
    // third argument, the assembly, may be left out, empty or 'engine'.
    const LuaCase cases[] = {
        {"return tostring(addComponent(hero, 'engine.SpriteRenderer'))", "hero (SpriteRenderer)"},
        {"return tostring(addComponent(hero, 'engine.BoxCollider2D', ''))", "hero (BoxCollider2D)"},
        {"return tostring(addComponent(hero, 'engine.Animator', 'engine'))", "hero (Animator)"},
        {"return addComponent(hero, 'engine.SpriteRenderer').sortingOrder", "0"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // The transform counts too: 1 + 4 added components = 5.
    EXPECT_EQ(engine::GameObject::Find("hero")->componentCount(), 5);

    // The namespace is part of the name; a bare class name is not searched for in the engine.
    EXPECT_EQ(ErrorOf("addComponent(hero, 'SpriteRenderer')"),
              "Could not load type 'SpriteRenderer' from assembly 'engine'");
    EXPECT_EQ(ErrorOf("addComponent(hero, 'engine.Spaceship')"),
              "Could not load type 'engine.Spaceship' from assembly 'engine'");
    // The system's own kinds are not the engine's.
    EXPECT_EQ(ErrorOf("addComponent(hero, 'engine.GameObjectLifetimeCallback')"),
              "Could not load type 'engine.GameObjectLifetimeCallback' from assembly 'engine'");
    // The assembly is rejected before the type matters: the type name here is a good one, yet the
    // error speaks of the assembly.
    EXPECT_EQ(ErrorOf("addComponent(hero, 'engine.SpriteRenderer', 'Game')"), "Could not load file or assembly 'Game'");
    EXPECT_EQ(ErrorOf("addComponent(nil, 'engine.SpriteRenderer')"),
              "test:1: bad argument #1 to 'addComponent' (engine.GameObject expected, got nil)");
    // The count is still 5, so none of the failed calls left a component behind.
    EXPECT_EQ(engine::GameObject::Find("hero")->componentCount(), 5);
}

TEST_F(ScriptComponentsTest, LookupsNameTypesAndTheirBasesByFullName) {
    engine::GameObject* hero = engine::GameObject::Create("hero");
    hero->AddComponent<engine::SpriteRenderer>();
    hero->AddComponent<OrvexAnimationEventSupport>();
    engine::GameObject* sword = engine::GameObject::Create("sword");
    // Sword and shield become children in this order, each with a different collider, so a result
    // shows which child was searched.
    sword->transform()->SetParent(hero->transform());
    sword->AddComponent<engine::BoxCollider2D>();
    engine::GameObject* shield = engine::GameObject::Create("shield");
    shield->transform()->SetParent(hero->transform());
    shield->AddComponent<engine::CircleCollider2D>();
    // The global holds the transform, not the object, because the lookups take a component as
    // their starting point.
    Run("hero = GameObject.Find('hero').transform");
    // A base such as engine.Renderer finds the derived SpriteRenderer. An absent component and an
    // unknown type name both give nil. The child search includes the starting object itself, and
    // skips inactive children: once sword is switched off its collider is no longer found, while
    // the active shield's still is. Sword stays off for the chunks after it.
    const LuaCase cases[] = {
        {"return tostring(getComponent(hero, 'engine.SpriteRenderer'))", "hero (SpriteRenderer)"},
        {"return tostring(getComponent(hero, 'engine.Renderer'))", "hero (SpriteRenderer)"},
        {"return getComponent(hero, 'OrvexAnimationEventSupport') ~= nil", "true"},
        {"return getComponent(hero, 'engine.Animator')", ""},
        {"return getComponent(hero, 'Nothing.At.All')", ""},
        {"return tostring(getComponentInChildren(hero, 'engine.BoxCollider2D'))", "sword (BoxCollider2D)"},
        {"return tostring(getComponentInChildren(hero, 'engine.SpriteRenderer'))", "hero (SpriteRenderer)"},
        {"GameObject.Find('sword'):SetActive(false) return getComponentInChildren(hero, 'engine.BoxCollider2D')", ""},
        {"return tostring(getComponentInChildren(hero, 'engine.CircleCollider2D'))", "shield (CircleCollider2D)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // The child search resolves engine types alone and raises an error for others, unlike
    // getComponent, which accepted this same name above.
    EXPECT_EQ(ErrorOf("getComponentInChildren(hero, 'OrvexAnimationEventSupport')"),
              "Could not load type 'OrvexAnimationEventSupport' from assembly 'engine'");
    EXPECT_EQ(ErrorOf("getComponent(GameObject.Find('hero'), 'engine.SpriteRenderer')"),
              "test:1: bad argument #1 to 'getComponent' (engine.Component expected, got engine.GameObject)");
}

TEST_F(ScriptComponentsTest, SortingOrdersChangeThroughTheWholeHierarchy) {
    // The child is switched off on purpose, to show that the change reaches inactive objects as
    // well. reset() puts the orders back to 1 and 2, so each case starts from known values.
    Run(R"(
        root = GameObject('root')
        first = addComponent(root, 'engine.SpriteRenderer')
        child = GameObject('child') child.transform.parent = root.transform child:SetActive(false)
        second = addComponent(child, 'engine.SpriteRenderer')
        function orders() return first.sortingOrder .. ' ' .. second.sortingOrder end
        function reset() first.sortingOrder = 1 second.sortingOrder = 2 end
    )");
    // With 'relative' the amount is added: 1 + 5 = 6 and 2 + 5 = 7. With nil or no flag it
    // replaces both orders. A nil root changes nothing and raises no error.
    const LuaCase cases[] = {
        {"reset() changeSortingOrderDeep(root.transform, 5, 'relative') return orders()", "6 7"},
        {"reset() changeSortingOrderDeep(root.transform, 5, nil) return orders()", "5 5"},
        {"reset() changeSortingOrderDeep(root.transform, 5) return orders()", "5 5"},
        {"reset() changeSortingOrderDeep(nil, 5, 'relative') return orders()", "1 2"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // Checked before the next call, which does log; it shows that a nil or missing flag is
    // accepted silently.
    EXPECT_TRUE(log.Texts().empty());
    // Flags are case sensitive, so 'Relative' is unknown: it logs a message and the call falls
    // back to replacing the orders.
    EXPECT_EQ(Run("reset() changeSortingOrderDeep(root.transform, 5, 'Relative') return orders()"), "5 5");
    EXPECT_THAT(log.Texts(), ElementsAre("Flag of changeSortingOrderDeep is invalid; will be ignored"));
}

}  // namespace
}  // namespace script_api_test
