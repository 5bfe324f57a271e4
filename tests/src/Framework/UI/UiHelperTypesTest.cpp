/*
 * Shows a view built from a JSON template and checks that the nested scroll view, the collider
 * adjuster and the node reference arrive with their fields filled. The template goes into the
 * catalog, a script shows it from a worker, and after two ticks C++ looks up the created objects.
 * The same scroll view is also read through the script's view object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Framework/UI/OrvexAdjustColliderSize.h"
#include "Framework/UI/OrvexNodeReference.h"
#include "Framework/UI/ScrollRectNested.h"
#include "Framework/Views/View.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "src/Framework/Views/ViewFixture.h"

namespace ui_test {
namespace {

using orvex::Framework::UI::ScrollRectNested;
using orvex::Framework::Views::View;

// References are paths from the template's root, not from the node that holds them. They may point
// down to a child, as Cards does to its Strip, up to an enclosing node, as it does to Page, or
// across to another branch, as Badge does.
constexpr const char* kShopTemplate = R"json({
  "name": "Shop", "active": false, "rect": {},
  "children": [
    {"name": "Page", "rect": {"sizeDelta": [100, 100]}, "components": [{"kind": "ScrollRect", "content": {"ref": "Page/Rows"}}],
     "children": [
       {"name": "Rows", "rect": {"sizeDelta": [100, 900]}},
       {"name": "Cards", "rect": {"sizeDelta": [100, 100]},
        "components": [{"kind": "ScrollRectNested", "vertical": false, "content": {"ref": "Page/Cards/Strip"},
                        "ParentScrollRect": {"ref": "Page"}}],
        "children": [{"name": "Strip", "rect": {"sizeDelta": [700, 100]}}]}]},
    {"name": "Badge", "rect": {"sizeDelta": [80, 30]},
     "components": [{"kind": "CapsuleCollider2D"}, {"kind": "OrvexAdjustColliderSize"},
                    {"kind": "OrvexNodeReference", "reference": {"ref": "Page/Cards"}}]}
  ]})json";

class UiHelperTypesTest : public views_test::ViewFixture {};

TEST_F(UiHelperTypesTest, ViewTemplatesCarryTheHelpersWithTheirFields) {
    // Registered before LoadCatalog, so that the catalog can offer it to V.Show.
    Template("shell/Prefabs/Shop.prefab", kShopTemplate);
    LoadCatalog();
    InWorker("view = V.Show('shell/Prefabs/Shop.prefab')");
    Tick(2);
    auto* view = engine::GameObject::Find("Shop")->GetComponent<View>();
    // Stops here if the view was not built, since the lines below dereference it; the printed log
    // tells why.
    ASSERT_NE(view, nullptr) << ::testing::PrintToString(TakeLog());

    // A nested scroll view is a scroll view to views and scripts.
    auto* cards = dynamic_cast<ScrollRectNested*>(view->ResolveControlFromPath("Page/Cards"));
    ASSERT_NE(cards, nullptr);
    // The reference must be the very control the view finds under Page, not a copy or merely a set
    // pointer.
    EXPECT_EQ(cards->ParentScrollRect.Get(), view->ResolveControlFromPath("Page"));
    EXPECT_FALSE(cards->vertical());
    EXPECT_EQ(cards->content()->gameObject()->name(), "Strip");
    // The script finds the control by its bare name, where the C++ lookup above used the whole
    // path.
    EXPECT_EQ(Run("return tostring(view('Cards').horizontalNormalizedPosition)"), "0");

    engine::GameObject* badge = engine::GameObject::Find("Shop/Badge");
    EXPECT_EQ(badge->GetComponent<OrvexGames::OrvexNodeReference>()->reference.Get(), cards->transform());
    // 80 by 30 is wider than high, so the capsule is horizontal with the badge's size. The
    // template gives the collider no values, which means that the adjuster has already run.
    EXPECT_EQ(badge->GetComponent<engine::CapsuleCollider2D>()->direction(), engine::CapsuleDirection2D::Horizontal);
    EXPECT_EQ(badge->GetComponent<engine::CapsuleCollider2D>()->size(), engine::Vector2(80, 30));
}

}  // namespace
}  // namespace ui_test
