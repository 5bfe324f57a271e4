/*
 * Checks rotation arithmetic and the placement of transforms against values worked out by hand:
 * first quaternions alone, then parents and children, then rectangles laid out by anchors.
 * Computed vectors and rotations carry rounding, so they go through Near and SameRotation, while
 * rectangles, anchored offsets and sibling order are compared exactly. The scene tests create an
 * Engine before the first GameObject, set local or world values on one transform, and read the
 * effect back from another or in the other space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Quaternion.h"
#include "support/LogCapture.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Bounds a distance in Near and the gap between |dot| and 1 in SameRotation. The second is the
// cosine of half an angle, which is flat near 1, so rotations up to about 1.6 degrees apart count
// as the same.
constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // A NaN distance compares false here and so ends in the failure below.
    if (Vector3::Distance(actual, expected) < kTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// The same rotation: q and -q are equal rotations.
::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so equal
    // rotations give 1 or -1. The inner fabs folds both onto 1, and the outer one accepts rounding
    // to either side of it.
    if (std::fabs(std::fabs(Quaternion::Dot(actual, expected)) - 1) < kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                         << actual.w << ") is not the expected rotation";
}

// One rotation in degrees about x, y and z, a vector to turn, and where that vector must end up.
struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class QuaternionRotates : public ::testing::TestWithParam<RotateCase> {};

TEST_P(QuaternionRotates, VectorsByEulerAnglesAppliedZThenXThenY) {
    const RotateCase& c = GetParam();
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
}

// The single-axis cases fix the direction of a positive turn about each axis. The case with three
// angles fixes their order: applied y, x, z instead, right would go to back, up and then left, not
// to right.
INSTANTIATE_TEST_SUITE_P(EngineMath, QuaternionRotates,
                         ::testing::Values(RotateCase{{0, 90, 0}, Vector3::forward(), Vector3::right()},
                                           RotateCase{{0, 0, 90}, Vector3::right(), Vector3::up()},
                                           RotateCase{{90, 0, 0}, Vector3::forward(), Vector3::down()},
                                           RotateCase{{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
                                           // z first, then x, then y: right -> up -> forward -> right
                                           RotateCase{{90, 90, 90}, Vector3::right(), Vector3::right()},
                                           RotateCase{{0, 0, 0}, {4, 5, 6}, {4, 5, 6}}));

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

// Compares rotations, not angles, because different angle triples can describe one rotation: (-45,
// 170, 5) may come back as (315, 170, 5).
TEST_P(EulerRoundTrip, EulerAnglesGiveBackTheSameRotation) {
    Quaternion q = Quaternion::Euler(GetParam());
    Vector3 angles = q.eulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
    for (float a : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(a, 0.0f);
        // The upper bound is exclusive, so a full turn has to come back as 0 and not as 360.
        EXPECT_LT(a, 360.0f);
    }
}

// With x at 90 or -90 the y and z turns share one axis, so only their combination can be
// recovered. The 89 and 359 probe just beside that pole and just before the wrap at a full turn.
INSTANTIATE_TEST_SUITE_P(EngineMath, EulerRoundTrip,
                         ::testing::Values(Vector3{10, 20, 30}, Vector3{-45, 170, 5}, Vector3{90, 30, 0},
                                           Vector3{-90, 0, 45}, Vector3{0, 0, 270}, Vector3{89, 359, 1}));

TEST(EngineMath, EulerAnglesOfSimpleRotationsAreTheAnglesGiven) {
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}));
    // -90 comes back as -90 + 360 = 270, in the range that the round trip test demands.
    EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(45, Vector3::up()).eulerAngles(), {0, 45, 0}));
}

// Two quarter turns about different axes give different results when swapped, which is what lets
// the two products below tell the order apart.
TEST(EngineMath, MultiplicationAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion roll = Quaternion::AngleAxis(90, Vector3::forward());
    // roll takes right to up; yaw leaves up alone.
    EXPECT_TRUE(Near((yaw * roll) * Vector3::right(), Vector3::up()));
    // yaw takes right to back; roll leaves back alone.
    EXPECT_TRUE(Near((roll * yaw) * Vector3::right(), Vector3::back()));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(yaw) * yaw, Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), yaw), 90.0f, 1e-3f);
    // Halfway from no turn to 90 degrees about y is 45 degrees about the same axis.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), yaw, 0.5f),
                             Quaternion::AngleAxis(45, Vector3::up())));
}

TEST(EngineTransform, WorldPositionComposesThroughARotatedScaledParent) {
    Engine engine;
    Transform* parent = GameObject::Create("Parent")->transform();
    Transform* child = GameObject::Create("Child")->transform();
    // The child is attached before the parent is moved, turned and scaled, so the world values
    // read below have to reflect changes made to the parent afterwards.
    child->SetParent(parent, false);
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 3, 1});
    // In the parent, (1, 1) scales to (2, 3), turns to (-3, 2) and moves by (10, 0) to (7, 2).
    child->SetLocalPosition({1, 1, 0});

    // scale (2, 3), then 90 degrees about z: (x, y) -> (-y, x), then move.
    EXPECT_TRUE(Near(child->position(), {7, 2, 0}));
    // The way back undoes the steps in reverse: (7, 2) less (10, 0) is (-3, 2), turned back it is
    // (2, 3), and divided by the scale it is (1, 1).
    EXPECT_TRUE(Near(parent->InverseTransformPoint(child->position()), {1, 1, 0}));
    // The child has no rotation or scale of its own, so its world rotation and scale are those of
    // the parent.
    EXPECT_TRUE(SameRotation(child->rotation(), Quaternion::Euler(0, 0, 90)));
    EXPECT_TRUE(Near(child->lossyScale(), {2, 3, 1}));
    EXPECT_TRUE(Near(child->right(), Vector3::up()));

    // SetPosition takes a world position: (10, 4) less (10, 0) is (0, 4), which turns back to (4,
    // 0) and divides by (2, 3) to (2, 0).
    child->SetPosition({10, 4, 0});
    // (0, 4) from the parent, turned back 90 degrees, divided by its scale.
    EXPECT_TRUE(Near(child->localPosition(), {2, 0, 0}));
    // To stand upright in the world, the child has to cancel the parent's 90 degrees with -90 of
    // its own.
    child->SetRotation(Quaternion::identity());
    EXPECT_TRUE(SameRotation(child->localRotation(), Quaternion::Euler(0, 0, -90)));
}

TEST(EngineTransform, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    Engine engine;
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({5, 5, 5});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});

    Transform* staying = GameObject::Create("Staying")->transform();
    staying->SetLocalPosition({1, 2, 3});
    staying->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    // With true the world placement stays and the local values are recomputed: the scale becomes 1
    // / 2 = 0.5 and the turn about y becomes 45 - 90 = -45 degrees.
    staying->SetParent(parent, true);
    EXPECT_TRUE(Near(staying->position(), {1, 2, 3}));
    EXPECT_TRUE(SameRotation(staying->rotation(), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Near(staying->lossyScale(), Vector3::one()));
    EXPECT_TRUE(Near(staying->localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(SameRotation(staying->localRotation(), Quaternion::Euler(0, -45, 0)));

    Transform* local = GameObject::Create("Local")->transform();
    local->SetLocalPosition({1, 0, 0});
    // With false the local values stay, so the object jumps to wherever they lead inside the
    // parent.
    local->SetParent(parent, false);
    EXPECT_TRUE(Near(local->localPosition(), {1, 0, 0}));
    EXPECT_TRUE(Near(local->position(), {5, 5, 3}));  // (2, 0, 0) turned 90 degrees about y is (0, 0, -2)

    // Without a second argument the world placement is kept too. A root has no parent space, so
    // its local position is then the world position (1, 2, 3).
    staying->SetParent(nullptr);
    EXPECT_TRUE(Near(staying->localPosition(), {1, 2, 3}));
    EXPECT_EQ(staying->parent(), nullptr);
}

TEST(EngineTransform, ChildrenKeepTheirOrderAndSiblingIndexCanMoveThem) {
    Engine engine;
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    Transform* c = GameObject::Create("c")->transform();
    // Each new child goes to the end, which gives the order a, b, c.
    for (Transform* t : {a, b, c}) t->SetParent(root);
    // Stops the test here if the count is wrong, before the children are read by index.
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->GetChild(0), a);
    // An index equal to the count is already past the end and gives null.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(c->GetSiblingIndex(), 2);

    // The order becomes c, a, b.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is cut to the last place, which gives a, b, c again.
    c->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), c);
    // The index is the place after the move, so a at 1 gives b, a, c.
    a->SetSiblingIndex(1);
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(1), a);
}

// Objects without a parent are ordered among themselves in the same way: moving c to 0 pushes a
// and b back by one.
TEST(EngineTransform, RootsHaveSiblingIndicesInTheirScene) {
    Engine engine;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    Transform* c = GameObject::Create("c")->transform();
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
}

TEST(EngineTransform, FindFollowsPathsThroughInactiveChildren) {
    Engine engine;
    Transform* root = GameObject::Create("Root")->transform();
    Transform* panel = GameObject::Create("Panel")->transform();
    Transform* first = GameObject::Create("Button")->transform();
    Transform* other = GameObject::Create("Panel")->transform();
    Transform* second = GameObject::Create("Label")->transform();
    panel->SetParent(root);
    first->SetParent(panel);
    other->SetParent(root);
    second->SetParent(other);
    // The first Panel is inactive, yet the searches below must still find it and go through it.
    panel->gameObject()->SetActive(false);

    // Two children have this name, and the earlier sibling wins.
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("Panel/Button"), first);
    EXPECT_EQ(root->Find("Panel/Label"), second);  // the second "Panel" has it
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->Find("Button"), nullptr);  // children only
    EXPECT_TRUE(second->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(second));
    EXPECT_EQ(second->root(), root);
}

TEST(EngineTransform, AParentCannotBeMovedUnderItsOwnDescendant) {
    testing_support::LogCapture log;
    Engine engine;
    Transform* root = GameObject::Create("Root")->transform();
    Transform* child = GameObject::Create("Child")->transform();
    child->SetParent(root);
    // Accepting this would close the parent links into a ring, and a walk up to the root would not
    // end. The call has to log exactly one message and leave both links as they were.
    root->SetParent(child);
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"Cannot make 'Root' a child of its own descendant 'Child'"});
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(child->parent(), root);
}

// A rectangle's size is the part of the parent between the anchors plus sizeDelta. Its pivot lies
// at anchoredPosition from the point that the pivot fraction picks between the anchors.
struct RectCase {
    // Labels failure messages and, with its spaces replaced, names the test.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    engine::Rect rect;      // expected, relative to the pivot
    Vector3 localPosition;  // expected, in the parent's space
};

class RectLayout : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectLayout, PlacesTheRectangleInItsParent) {
    const RectCase& c = GetParam();
    Engine engine;
    // A 400 x 200 parent with its pivot in the lower left corner.
    auto* parent = static_cast<engine::RectTransform*>(
        GameObject::Create("Parent", engine::TransformKind::Rect)->transform());
    auto* holder = GameObject::Create("Holder", engine::TransformKind::Rect);
    auto* rect = static_cast<engine::RectTransform*>(holder->transform());
    // The parent has no parent of its own, so it takes its size from the screen.
    engine::Screen::SetResolution(400, 200);
    // Puts the parent's origin in its lower left corner, so the expected positions count from
    // there.
    parent->SetPivot({0, 0});
    rect->SetParent(parent, false);
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rect->rect(), c.rect) << c.name;
    EXPECT_TRUE(Near(rect->localPosition(), c.localPosition)) << c.name;
}

// In "right half" the anchors span 0.5 to 1 of 400, so the width is 200. The pivot x of 1 picks
// the right anchor at 400, and -5 moves it to 395. In "stretched" the size is 400 - 20 by 200 -
// 10.
INSTANTIATE_TEST_SUITE_P(
    EngineTransform, RectLayout,
    ::testing::Values(
        RectCase{"centred",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {100, 50},
                 {0, 0},
                 {-50, -25, 100, 50},
                 {200, 100, 0}},
        RectCase{"stretched",
                 {0, 0},
                 {1, 1},
                 {0.5f, 0.5f},
                 {-20, -10},
                 {0, 0},
                 {-190, -95, 380, 190},
                 {200, 100, 0}},
        RectCase{"top left", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {10, -10}, {0, -40, 80, 40}, {10, 190, 0}},
        RectCase{"right half", {0.5f, 0}, {1, 1}, {1, 0}, {0, 0}, {-5, 0}, {-200, 0, 200, 200}, {395, 0, 0}}),
    [](const auto& test) {
        std::string name = test.param.name;
        // Test names may not contain spaces, so "top left" becomes "top_left".
        for (char& ch : name) ch = ch == ' ' ? '_' : ch;
        return name;
    });

TEST(EngineTransform, ARootRectCoversTheScreenAndChildrenFollowTheirParentsSize) {
    Engine engine;
    engine::Screen::SetResolution(1080, 1920);
    auto* root = static_cast<engine::RectTransform*>(
        GameObject::Create("UI", engine::TransformKind::Rect)->transform());
    // The pivot is in the centre by default, so the rectangle begins at minus half of 1080 and of
    // 1920.
    EXPECT_EQ(root->rect(), (engine::Rect{-540, -960, 1080, 1920}));

    auto* child = static_cast<engine::RectTransform*>(
        GameObject::Create("Corner", engine::TransformKind::Rect)->transform());
    child->SetParent(root, false);
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10, -10});
    // Both anchors sit in the root's upper right corner, (540, 960) from its centre, and (-10,
    // -10) leads from there to (530, 950).
    EXPECT_TRUE(Near(child->localPosition(), {530, 950, 0}));
    engine::Screen::SetResolution(800, 600);
    // The corner is now at (400, 300). The anchored position is the value that is kept, and the
    // local position follows from it.
    EXPECT_TRUE(Near(child->localPosition(), {390, 290, 0}));
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-10, -10}));

    // Works the other way round: the anchored position becomes (0, 0) less the corner (400, 300),
    // while z passes through unchanged.
    child->SetLocalPosition({0, 0, 5});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-400, -300}));
    EXPECT_EQ(child->localPosition().z, 5);
    // The default size is 100 x 100 around a central pivot, so the corners lie 50 to either side
    // of (-400, -300).
    EXPECT_EQ(child->offsetMin(), (Vector2{-450, -350}));
    EXPECT_EQ(child->offsetMax(), (Vector2{-350, -250}));
    // The lower left corner stays, so the size changes to (100 - 50, 100 + 50), and the central
    // pivot moves to -450 + 25 and -350 + 75.
    child->SetOffsetMax({-400, -200});  // the upper right corner moves by (-50, 50)
    EXPECT_EQ(child->sizeDelta(), (Vector2{50, 150}));
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-425, -275}));
    EXPECT_EQ(child->offsetMin(), (Vector2{-450, -350}));
}

}  // namespace
}  // namespace engine_test
