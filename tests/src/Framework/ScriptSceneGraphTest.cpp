/*
 * Checks the Lua functions that walk, change and destroy the scene graph, and those that convert
 * points and scroll UI areas. Most tests build a small tree through Lua, whose globals later
 * chunks use and alter. Destruction takes effect at the end of a frame, so tests tick the engine
 * before expecting an object to be gone. The scrolling tests build their rectangles in C++ and
 * compare the content's final offset with a value worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/device/Screen.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "tests/src/Framework/ScriptApiFixture.h"

namespace script_api_test {
namespace {

using ::testing::ElementsAre;

class ScriptSceneGraphTest : public ScriptApiFixture {
protected:
    // root with children A (with child A1) and B.
    void MakeTree() {
        // A is switched off after A1 is attached, so the tree has an object that is inactive
        // itself and one that is inactive through its parent.
        Run(R"(
            root = GameObject('root')
            a = GameObject('A') a.transform.parent = root.transform
            b = GameObject('B') b.transform.parent = root.transform
            a1 = GameObject('A1') a1.transform.parent = a.transform
            a:SetActive(false)
        )");
    }
};

TEST_F(ScriptSceneGraphTest, DescendantsComeBreadthFirstInactiveOnesIncluded) {
    MakeTree();
    // The list starts with the object itself. B comes before A1 because a whole level is finished
    // before the next begins; depth first would give root A A1 B.
    EXPECT_EQ(Run(R"(
        local names = {}
        for i, object in ipairs(getAllDescendants(root)) do names[i] = object.name end
        return table.concat(names, ' ')
    )"), "root A B A1");
    // A nil root gives an empty table, not an error, and a leaf gives just itself.
    EXPECT_EQ(Run("return #getAllDescendants(nil)"), "0");
    EXPECT_EQ(Run("return #getAllDescendants(a1)"), "1");
}

TEST_F(ScriptSceneGraphTest, AncestryValidityAndSiblingOrder) {
    MakeTree();
    // An object is not its own descendant, and IsValid answers false for numbers, vectors and nil
    // without raising an error. rawequal shows that the same Lua value comes back for the same
    // object, not a new wrapper. The chunks share the tree: B moves to the front in one and under
    // A in the last.
    const LuaCase cases[] = {
        {"return IsDescendentOf(a1.transform, root.transform)", "true"},
        {"return IsDescendentOf(a1.transform, a1.transform)", "false"},
        {"return IsDescendentOf(root.transform, a1.transform)", "false"},
        {"return IsValid(root)", "true"},
        {"return IsValid(root.transform)", "true"},
        {"return IsValid(12)", "false"},
        {"return IsValid(Vec3(1, 2, 3))", "false"},
        {"return IsValid(nil)", "false"},
        {"SetSiblingIndex(b.transform, 0) return root.transform:GetChild(0).name", "B"},
        {"return rawequal(getGameObject(a1.transform), a1)", "true"},
        {"setEulerAngles(b.transform, Vec3(0, 0, 90)) return tostring(b.transform.eulerAngles)", "(0.00, 0.00, 90.00)"},
        {"b.transform.parent = a.transform setLocalEulerAngles(b.transform, Vec3(0, 0, 30)) "
         "return tostring(b.transform.localEulerAngles)",
         "(0.00, 0.00, 30.00)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;

    // Destroying A takes its child A1 with it, though A1 is never named.
    Run("destroyGameObject(a) kept = emptyGameObject()");
    EXPECT_EQ(Run("return IsValid(a1)"), "true");  // destroyed at the end of the frame
    engine.Tick(0.02f);
    EXPECT_EQ(Run("return IsValid(a1) or IsValid(a)"), "false");
    // The new object gets the default name and sits at the top of the scene, without a parent.
    EXPECT_EQ(Run("return kept.name .. ' ' .. tostring(kept.transform.parent)"), "GameObject nil");
}

TEST_F(ScriptSceneGraphTest, MissingOrDestroyedObjectsAreScriptErrors) {
    MakeTree();
    Run("GameObject.Destroy(b)");
    // The tick carries out the pending destruction; before it b would still be valid.
    engine.Tick(0.02f);
    EXPECT_EQ(ErrorOf("getGameObject(nil)"), "test:1: bad argument #1 to 'getGameObject' (engine.Component expected, got nil)");
    EXPECT_EQ(ErrorOf("destroyGameObject(b)"),
              "test:1: bad argument #1 to 'destroyGameObject' (engine.GameObject has been destroyed)");
    // The tree's objects have plain transforms, so a function for RectTransforms refuses them by
    // type.
    EXPECT_EQ(ErrorOf("setAsLastSibling(root.transform)"),
              "test:1: bad argument #1 to 'setAsLastSibling' (engine.RectTransform expected, got engine.Transform)");
    // This fixture creates no camera, and the conversion fails with a message instead of returning
    // a made-up point.
    EXPECT_EQ(ErrorOf("ScreenToWorldPoint(Vec3(1, 2, 3))"), "There is no main camera to convert a screen point");
    // Here the plain transform gets past the argument check, and the conversion itself reports it
    // by name.
    EXPECT_EQ(ErrorOf("ScreenPointToLocalPoint(root.transform, Vec3(1, 2, 0), nil)"),
              "root (Transform) is no RectTransform");
}

TEST_F(ScriptSceneGraphTest, CollidersAreAddedAndSwitchedOnTheirObject) {
    MakeTree();
    // A polygon collider added from a script starts with no paths.
    EXPECT_EQ(Run("poly = AddPolygonCollider2D(root) return tostring(poly) .. ' ' .. poly.pathCount"),
              "root (PolygonCollider2D) 0");
    // The call is given the transform and finds the collider on the same object, through the base
    // type Collider2D.
    Run("enableCollider(root.transform, false)");
    EXPECT_FALSE(engine::GameObject::Find("root")->GetComponent<engine::Collider2D>()->enabled());
    // B has no collider: that is logged and the script goes on, and root's collider stays as it
    // was.
    EXPECT_EQ(Run("enableCollider(b.transform, true) return poly.enabled"), "false");
    EXPECT_THAT(log.Texts(), ElementsAre("B (Transform)'s object has no Collider2d attached"));
}

TEST_F(ScriptSceneGraphTest, ScreenPointsReachTheRectanglesLocalSpace) {
    engine::Screen::SetResolution(1000, 500);
    auto* rect =
        static_cast<engine::RectTransform*>(engine::GameObject::Create("card", engine::TransformKind::Rect)->transform());
    // With no canvas or camera involved, the card's position is read as screen pixels, here the
    // middle of the screen.
    rect->SetLocalPosition({500, 250, 0});
    // The offset from the card is (600 - 500, 150 - 250) = (100, -100). The result has two
    // components, so the 7 has no part in it.
    EXPECT_EQ(Run("return tostring(ScreenPointToLocalPoint(GameObject.Find('card').transform, Vec3(600, 150, 7)))"),
              "(100.00, -100.00)");
}

TEST_F(ScriptSceneGraphTest, AScrollAreaBringsItsTargetIntoView) {
    // A viewport 100 high; content rows of 40 placed downwards from the content's top.
    auto* canvas = engine::GameObject::Create("canvas", engine::TransformKind::Rect);
    auto* scrollObject = engine::GameObject::Create("scroll", engine::TransformKind::Rect);
    scrollObject->transform()->SetParent(canvas->transform(), false);
    // The scroll object's own rectangle acts as the viewport, so its height of 100 is the window
    // the row must fit in.
    auto* viewport = static_cast<engine::RectTransform*>(scrollObject->transform());
    viewport->SetSizeDelta({200, 100});
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    auto* content =
        static_cast<engine::RectTransform*>(engine::GameObject::Create("content", engine::TransformKind::Rect)->transform());
    content->SetParent(viewport, false);
    content->SetSizeDelta({200, 400});
    scroll->SetContent(content);
    auto* row =
        static_cast<engine::RectTransform*>(engine::GameObject::Create("row", engine::TransformKind::Rect)->transform());
    row->SetParent(content, false);
    row->SetSizeDelta({200, 40});  // its rectangle: y -20, height 40
    // The anchored y of the row and of the content before the call, and the content's y after it.
    struct Case {
        float rowY;
        float contentY;
        float expected;
    };
    // The row's local y is its anchored y, so Y = -rowY; top -20, bottom 20.
    // c = min(p.y, Y - 20), and c = Y + 20 - 100 when Y + 20 > c + 100.
    const Case cases[] = {
        {-150, 0, 70},     // c = min(0, 130) = 0; 170 > 100
        {-10, 50, -10},    // c = min(50, -10); 30 > 90 is false
        {-300, 220, 220},  // c = min(220, 280); 320 > 320 is false
    };
    // Both positions are set anew for each case, since the call moves the content. The x of 5 is
    // there to show that scrolling is vertical only.
    for (const Case& c : cases) {
        row->SetAnchoredPosition({0, c.rowY});
        content->SetAnchoredPosition({5, c.contentY});
        Run("EnsureVerticalScrollVisible(getScrollRect(GameObject.Find('scroll').transform), "
            "GameObject.Find('row').transform)");
        // First case: Y is 150, the row ends below the window, and the content moves to 150 + 20 -
        // 100 = 70. Second: Y is 10, the row starts above the window, and the content goes to 10 -
        // 20 = -10, which is not held at 0. Third: the row's bottom edge meets the window's
        // exactly, so nothing moves.
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.expected) << c.rowY;
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, 5);
    }
}

TEST_F(ScriptSceneGraphTest, TheLayoutIsBroughtUpToDateBeforeScrolling) {
    auto* canvas = engine::GameObject::Create("canvas", engine::TransformKind::Rect);
    auto* viewport =
        static_cast<engine::RectTransform*>(engine::GameObject::Create("scroll", engine::TransformKind::Rect)->transform());
    viewport->SetParent(canvas->transform(), false);
    viewport->SetSizeDelta({200, 100});
    // The scroll component goes on the viewport's own object, as in the test before.
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content =
        static_cast<engine::RectTransform*>(engine::GameObject::Create("content", engine::TransformKind::Rect)->transform());
    content->SetParent(viewport, false);
    content->SetSizeDelta({200, 400});
    content->SetPivot({0.5f, 1});  // rows go down from y 0
    // The group places the rows only when a layout pass runs. This test never ticks the engine, so
    // the pass has to come from the scroll call itself.
    content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    scroll->SetContent(content);
    // Six rows of 40 fill 240; the last one covers 200 to 240 below the top, with its centre at
    // 220.
    for (int i = 0; i < 6; ++i) {
        auto* row = engine::GameObject::Create("row" + std::to_string(i), engine::TransformKind::Rect)->transform();
        row->SetParent(content, false);
        static_cast<engine::RectTransform*>(row)->SetSizeDelta({200, 40});
    }
    // Laid out, row5's centre is at y -220: Y 220, so c = min(0, 200) = 0, and 240 > 100 makes c 140.
    Run("EnsureVerticalScrollVisible(getScrollRect(GameObject.Find('scroll').transform), "
        "GameObject.Find('row5').transform)");
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 140);
    // Confirms that the rows were really laid out; until then they would all share one place.
    EXPECT_FLOAT_EQ(content->Find("row5")->localPosition().y, -220);
}

}  // namespace
}  // namespace script_api_test
