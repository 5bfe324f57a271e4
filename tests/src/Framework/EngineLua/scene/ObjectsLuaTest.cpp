/*
 * Drives scene objects from Lua scripts and checks the effect both in Lua and through C++ pointers
 * to the same objects. Run executes a chunk and hands back its result as text, while ErrorOf hands
 * back the message of a chunk that fails. Globals set by one chunk are still there for the next
 * one in the same test, so the order of the chunks matters.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using engine::GameObject;
using OrvexGames::LuaMap;

class EngineLuaObjects : public EngineLuaTest {};

TEST_F(EngineLuaObjects, ScriptsMakeNameActivateAndFindSceneObjects) {
    EXPECT_EQ(Run("return GameObject().name"), "GameObject");
    Run("box = GameObject('box') box.tag = 'Crate' box.layer = 5");
    GameObject* box = GameObject::Find("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tag(), "Crate");
    EXPECT_EQ(box->layer(), 5);
    // rawequal skips any __eq metamethod, so it holds only if Find gives Lua the very value the
    // constructor returned, not a second wrapper around the same object.
    EXPECT_EQ(Run("return rawequal(GameObject.Find('box'), box) and box.transform.gameObject == box"),
              "true");
    EXPECT_EQ(Run("box:SetActive(false) return tostring(box.activeSelf) .. tostring(box.activeInHierarchy)"),
              "falsefalse");
    EXPECT_FALSE(box->activeSelf());
    // Find skips inactive objects, but the global box still refers to this one, so the chunks
    // below can go on using it.
    EXPECT_EQ(Run("return GameObject.Find('box')"), "");
    EXPECT_EQ(Run("box.transform.name = 'crate' return box.name .. ' ' .. tostring(box:CompareTag('Crate'))"),
              "crate true");
    EXPECT_EQ(Run("return box:GetInstanceID() == box.transform.gameObject:GetInstanceID()"), "true");
}

TEST_F(EngineLuaObjects, TheTransformHierarchyIsBuiltAndWalkedThroughLua) {
    // The child ends up at 10 + 1 = 11 on x. Passing false to SetParent keeps the local position
    // of grand, which is zero, so it moves to its parent's place instead of staying at the world
    // origin.
    Run(R"(
        root = GameObject('root').transform
        child = GameObject('child').transform
        child.parent = root
        root.position = Vec3(10, 0, 0)
        child.localPosition = Vec3(1, 2, 3)
        grand = GameObject('grand').transform
        grand:SetParent(child, false)
    )");
    GameObject* root = GameObject::Find("root");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(root->transform()->GetChild(0)->GetChild(0)->gameObject()->name(), "grand");
    // The rows share state and must run in this order. Scaling root by 2 moves the child to (10 +
    // 2*1, 2*2, 2*3) = (12, 4, 6), and clearing the parent afterwards keeps that world position.
    const LuaCase cases[] = {
        {"return root.childCount", "1"},
        {"return rawequal(root:GetChild(0), child)", "true"},
        {"return root:GetChild(1)", ""},
        {"return rawequal(root:Find('child/grand'), grand)", "true"},
        {"return rawequal(grand.root, root) and rawequal(grand.parent, child)", "true"},
        {"return tostring(child.position)", "(11.00, 2.00, 3.00)"},
        {"return tostring(grand.position)", "(11.00, 2.00, 3.00)"},
        {"return grand:IsChildOf(root) and not root:IsChildOf(grand)", "true"},
        {"root.localScale = Vec3(2, 2, 2) return tostring(child.position)", "(12.00, 4.00, 6.00)"},
        {"return tostring(root:TransformPoint(Vec3(1, 0, 0)))", "(12.00, 0.00, 0.00)"},
        {"child.parent = nil return root.childCount .. ' ' .. tostring(child.position)",
         "0 (12.00, 4.00, 6.00)"},
        {"return tostring(child.parent)", "nil"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaObjects, SiblingOrderAndRotationsFollowTheEngine) {
    Run(R"(
        list = GameObject('list').transform
        for i = 1, 3 do GameObject('item' .. i).transform.parent = list end
        list:GetChild(0):SetAsLastSibling()
        list.rotation = Quaternion.Euler(0, 90, 0)
    )");
    // Moving item1 to the end leaves item2, item3, item1. Indices start at 0, so the text is
    // "item2", then "item1", then its index 2.
    EXPECT_EQ(
        Run("return list:GetChild(0).name .. list:GetChild(2).name .. list:GetChild(2):GetSiblingIndex()"),
        "item2item12");
    EXPECT_EQ(Run("return Vec3.Distance(list.forward, Vec3.right) < 1e-5"), "true");
    EXPECT_EQ(Run("return tostring(list.eulerAngles)"), "(0.00, 90.00, 0.00)");
}

TEST_F(EngineLuaObjects, ADestroyedObjectRaisesOnEveryMemberAndIsGoneForTheHost) {
    Run("doomed = GameObject('doomed') part = doomed.transform GameObject.Destroy(doomed)");
    EXPECT_EQ(Run("return doomed.name"), "doomed");  // destroyed at the end of the frame
    // Destroy only marks the object; the tick ends the frame and carries it out, after which the
    // Lua values still exist but refuse use.
    engine.Tick(0.1f);
    EXPECT_EQ(ErrorOf("return doomed.name"), "bad argument #1 to '?' (engine.GameObject has been destroyed)");
    EXPECT_EQ(ErrorOf("part.position = Vec3.one"),
              "bad argument #1 to '?' (engine.Transform has been destroyed)");
    EXPECT_EQ(ErrorOf("doomed:SetActive(true)"),
              "test:1: calling 'SetActive' on bad self (engine.GameObject has been destroyed)");
    EXPECT_EQ(Run("return GameObject.Find('doomed')"), "");
    // The reference keeps the Lua value alive after its object is gone. Converting it gives the
    // host a null pointer where a script would get an error.
    const lua::Ref held = LuaMap::Get("doomed");
    EXPECT_EQ(lua::Convert<GameObject*>(LuaMap::Lua(), held), nullptr);
}

TEST_F(EngineLuaObjects, RectTransformsHaveTheirLayoutAndTheTransformMembers) {
    GameObject* panel = GameObject::Create("panel", engine::TransformKind::Rect);
    GameObject* button = GameObject::Create("button", engine::TransformKind::Rect);
    button->transform()->SetParent(panel->transform());
    // The pointer is registered as returned by transform(), yet Lua sees engine.RectTransform, so
    // the metatable follows the object's real type.
    LuaMap::Register("button", button->transform());
    EXPECT_EQ(Run("return getmetatable(button).__name .. ' ' .. button.parent.name"),
              "engine.RectTransform panel");
    Run("button.sizeDelta = Vec2(200, 80) button.anchoredPosition = Vec2(10, -5)");
    // The downcast is valid because the button was created with TransformKind::Rect.
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{200, 80}));
    EXPECT_EQ(Run("return tostring(button.rect.size) .. ' ' .. tostring(button.anchoredPosition)"),
              "(200.00, 80.00) (10.00, -5.00)");
    EXPECT_EQ(Run("return rawequal(GameObject.Find('button').transform, button)"), "true");
}

}  // namespace
}  // namespace engine_lua_test
