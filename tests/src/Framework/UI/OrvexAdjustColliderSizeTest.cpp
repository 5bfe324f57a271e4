/*
 * Drives a component that copies the size of its object's rectangle to the capsule collider beside
 * it. Each case sets a rectangle, ticks the engine once and reads the capsule, since the copying
 * happens during the tick. The longer side picks the capsule's direction. Objects without a usable
 * rectangle keep the collider's initial values.
 */
#include <gtest/gtest.h>

#include "Framework/UI/OrvexAdjustColliderSize.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"

namespace ui_test {
namespace {

using engine::CapsuleDirection2D;
using engine::GameObject;
using engine::Vector2;
using OrvexGames::OrvexAdjustColliderSize;

class OrvexAdjustColliderSizeTest : public ::testing::Test {
protected:
    // On a canvas, whose own rectangle is the screen's.
    GameObject* OnCanvas(const char* name, engine::TransformKind kind = engine::TransformKind::Rect) {
        GameObject* object = GameObject::Create(name, kind);
        object->transform()->SetParent(canvas->transform());
        return object;
    }

    // Declared before the canvas because members are initialised in this order, so the engine
    // exists when the first object is created.
    engine::Engine engine;
    GameObject* canvas = GameObject::Create("Canvas", engine::TransformKind::Rect);
};

TEST_F(OrvexAdjustColliderSizeTest, TheCapsuleFollowsTheRectangleAlongItsLongerSide) {
    GameObject* bubble = OnCanvas("Bubble");
    auto* rect = static_cast<engine::RectTransform*>(bubble->transform());
    rect->SetSizeDelta({200, 100});
    auto* capsule = bubble->AddComponent<engine::CapsuleCollider2D>();
    bubble->AddComponent<OrvexAdjustColliderSize>();

    engine.Tick(0.1f);
    // 200 is wider than 100 is high, so the capsule lies horizontally; the swapped sizes below
    // must turn it upright.
    EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Horizontal);
    EXPECT_EQ(capsule->size(), Vector2(200, 100));

    rect->SetSizeDelta({100, 200});
    engine.Tick(0.1f);
    EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Vertical);
    EXPECT_EQ(capsule->size(), Vector2(100, 200));

    rect->SetSizeDelta({150, 150});  // a square lies vertically
    engine.Tick(0.1f);
    EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Vertical);
    EXPECT_EQ(capsule->size(), Vector2(150, 150));

    // Only a change of the rectangle is applied: what else set the capsule stays.
    capsule->SetSize({1, 1});
    // The same size as the one applied last, hence no change. A component that wrote its size on
    // each tick would overwrite the 1 x 1 with 150 x 150.
    rect->SetSizeDelta({150, 150});
    engine.Tick(0.1f);
    EXPECT_EQ(capsule->size(), Vector2(1, 1));
}

TEST_F(OrvexAdjustColliderSizeTest, ARectangleOfNoSizeAndPlainObjectsAreLeftAlone) {
    GameObject* empty = OnCanvas("Empty");
    static_cast<engine::RectTransform*>(empty->transform())->SetSizeDelta({0, 0});
    auto* untouched = empty->AddComponent<engine::CapsuleCollider2D>();
    empty->AddComponent<OrvexAdjustColliderSize>();
    // This object has no rectangle to read, so the component must cope with a transform of the
    // plain kind.
    GameObject* plain = OnCanvas("Plain", engine::TransformKind::Plain);
    auto* alsoUntouched = plain->AddComponent<engine::CapsuleCollider2D>();
    plain->AddComponent<OrvexAdjustColliderSize>();

    engine.Tick(0.1f);
    // 0.5 x 1 and vertical are the collider's own starting values. A size of 0 x 0 copied from the
    // empty rectangle would show up here.
    EXPECT_EQ(untouched->size(), Vector2(0.5f, 1));
    EXPECT_EQ(alsoUntouched->size(), Vector2(0.5f, 1));
    EXPECT_EQ(alsoUntouched->direction(), CapsuleDirection2D::Vertical);
}

}  // namespace
}  // namespace ui_test
