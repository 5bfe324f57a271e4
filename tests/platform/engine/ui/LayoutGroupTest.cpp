/*
 * Checks where layout groups put the children of a panel. Children are created in the order in
 * which they should be placed, a group is added and configured, and Canvas::ForceUpdateCanvases
 * runs the layout before any position is read. Positions are compared by upper left corner, which
 * does not depend on a child's pivot.
 */
#include <gtest/gtest.h>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// With the default anchors, which meet in one point, sizeDelta is the size itself. A null parent
// leaves the rectangle as a root.
RectTransform* Rectangle(const char* name, RectTransform* parent, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(GameObject::Create(name, engine::TransformKind::Rect)->transform());
    if (parent != nullptr) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
}

// Where the child's rectangle begins: its upper left corner in the parent's space.
Vector2 UpperLeft(const RectTransform* child) {
    const engine::Rect rect = child->rect();
    // The rectangle is relative to the pivot, and the local position is where the pivot lies, so
    // their sum is the corner.
    return {child->localPosition().x + rect.xMin(), child->localPosition().y + rect.yMax()};
}

// A 300 x 200 panel (so its upper left corner is at (-150, 100)) under a canvas.
class LayoutGroupTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // The panel's initialiser uses the canvas, so this order must stay.
    RectTransform* canvas = Rectangle("Canvas", nullptr, {0, 0});
    RectTransform* panel = Rectangle("Panel", canvas, {300, 200});
};

TEST_F(LayoutGroupTest, ColumnsAndRowsStackTheActiveChildrenInsideThePadding) {
    auto* column = panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The first value moves the children 10 in from the left, to -140, and the third moves them 5
    // down from the top, to 95.
    column->SetPadding({10, 0, 5, 0});
    column->SetSpacing(4);
    RectTransform* first = Rectangle("first", panel, {50, 20});
    RectTransform* hidden = Rectangle("hidden", panel, {50, 20});
    // A hidden child takes up neither its height nor a gap, so second follows first directly.
    hidden->gameObject()->SetActive(false);
    RectTransform* second = Rectangle("second", panel, {80, 30});
    second->SetPivot({0, 1});
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(UpperLeft(first), Vector2(-140, 95));
    EXPECT_EQ(UpperLeft(second), Vector2(-140, 71));  // 95 - 20 - 4

    // Removes the column first, so that two groups do not place the same children.
    engine::Object::DestroyImmediate(column);
    // The new group has no padding, so the row starts right in the panel's corner.
    panel->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(6);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(UpperLeft(first), Vector2(-150, 100));
    EXPECT_EQ(UpperLeft(second), Vector2(-94, 100));  // -150 + 50 + 6
}

TEST_F(LayoutGroupTest, GridsSizeChildrenToCellsAndWrapRows) {
    auto* grid = panel->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({90, 40});
    // 3 * 90 + 2 * 10 = 290 fits, and a fourth cell would need 390. The last cell therefore starts
    // a new row at 100 - 40 - 5 = 55.
    grid->SetSpacing({10, 5});  // three cells of 90 fit in 300 with two gaps of 10
    RectTransform* cells[4];
    for (RectTransform*& cell : cells) cell = Rectangle("cell", panel, {10, 10});
    cells[3]->SetAnchorMin({0, 0});
    // The anchors already give 150 of width, so the group has to set sizeDelta to 90 - 150 = -60
    // to reach the cell's 90.
    cells[3]->SetAnchorMax({0.5f, 0});  // half the panel's width comes from the anchors
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(UpperLeft(cells[0]), Vector2(-150, 100));
    EXPECT_EQ(UpperLeft(cells[2]), Vector2(50, 100));
    EXPECT_EQ(UpperLeft(cells[3]), Vector2(-150, 55));
    EXPECT_EQ(cells[1]->rect().size(), Vector2(90, 40));
    EXPECT_EQ(cells[3]->rect().size(), Vector2(90, 40));

    // A disabled group leaves its children where they are.
    grid->SetEnabled(false);
    cells[0]->SetLocalPosition({0, 0, 0});
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cells[0]->localPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace engine_test
