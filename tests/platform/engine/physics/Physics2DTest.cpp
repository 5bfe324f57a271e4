/*
 * Places colliders in the world and asks Physics2D which of them cover a point or meet a ray.
 * Expected results follow from each shape's size, offset and transform, with points chosen just
 * inside or outside an edge. The tests also change colliders between queries, and the next query
 * must reflect that at once, with no engine tick in between.
 */
#include <gtest/gtest.h>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Quaternion.h"

namespace engine_test {
namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;

// Creates an object at the given position and returns its new collider of type C, still with
// default dimensions. An Engine must already be alive.
template <class C>
C* ColliderAt(const char* name, engine::Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object->AddComponent<C>();
}

TEST(Physics2DTest, EachShapeCoversItsPointsInTheWorld) {
    engine::Engine engine;
    auto* box = ColliderAt<engine::BoxCollider2D>("box", {10, 0, 0});
    box->SetSize({4, 2});
    box->transform()->SetLocalScale({2, 1, 1});  // 8 x 2 in the world
    box->transform()->SetRotation(engine::Quaternion::Euler({0, 0, 90}));  // now 2 wide, 8 high
    auto* circle = ColliderAt<engine::CircleCollider2D>("circle", {0, 10, 0});
    circle->SetOffset({1, 0});
    auto* capsule = ColliderAt<engine::CapsuleCollider2D>("capsule", {-10, 0, 0});
    capsule->SetSize({1, 3});  // discs of radius 0.5 around (0, +-1)
    auto* polygon = ColliderAt<engine::PolygonCollider2D>("polygon", {0, -10, 0});
    polygon->SetPoints({{0, 0}, {2, 0}, {0, 2}});

    struct Case {
        Vector2 point;
        // Null means that no collider covers the point.
        const Collider2D* expected;
    };
    // The box spans x 9 to 11 and y -4 to 4. The circle's offset moves its centre to (1, 10), so
    // (-0.4, 10) misses although it lies within 0.5 of the object. (-9.6, 1.45) is inside the
    // capsule's bounding box but about 0.6 from the upper disc's centre, beyond the 0.5 radius.
    // (1.5, -8.5) is (1.5, 1.5) in the triangle's own space, past its slanted edge.
    const Case cases[] = {
        {{10, 3.9f}, box},       {{10.9f, 0}, box},          {{12, 0}, nullptr},
        {{1.4f, 10}, circle},    {{-0.4f, 10}, nullptr},     {{-10, 1.45f}, capsule},
        {{-9.6f, 1.45f}, nullptr}, {{-10.45f, 0}, capsule},  {{0.5f, -9.5f}, polygon},
        {{1.5f, -8.5f}, nullptr}, {{-0.1f, -9.9f}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected) << c.point.x << ", " << c.point.y;
    }
    EXPECT_TRUE(box->OverlapPoint({10, -3.9f}));
}

TEST(Physics2DTest, OnlyEnabledCollidersOnActiveObjectsAnswerNearestTheCameraFirst) {
    engine::Engine engine;
    auto* back = ColliderAt<engine::BoxCollider2D>("back", {0, 0, 5});
    auto* front = ColliderAt<engine::CircleCollider2D>("front", {0, 0, -1});
    auto* level = ColliderAt<engine::BoxCollider2D>("level", {0, 0, -1});
    // Lower z comes first. front and level share z -1, and the one created earlier leads.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{front, level, back}));
    front->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), level);
    level->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), back);
    // DestroyImmediate takes effect without waiting for a frame, so the next query already finds
    // nothing.
    GameObject::DestroyImmediate(back->gameObject());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST(Physics2DTest, RaysMeetTheNearestShapeWithinTheirDistance) {
    engine::Engine engine;
    auto* far = ColliderAt<engine::BoxCollider2D>("far", {10, 0, 0});
    auto* near = ColliderAt<engine::CircleCollider2D>("near", {5, 0, 0});
    auto* polygon = ColliderAt<engine::PolygonCollider2D>("polygon", {0, 5, 0});
    polygon->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});

    // The direction's length doesn't matter: (2, 0) still reports world units, 5 - 0.5 = 4.5 to
    // the circle's edge.
    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4);
    EXPECT_EQ(hit.transform(), near->transform());

    near->SetEnabled(false);
    hit = Physics2D::Raycast({0, 0}, {1, 0});
    EXPECT_EQ(hit.collider.Get(), far);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4);
    // The far box begins at 10 - 0.5 = 9.5, just beyond the limit of 9.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 9));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    // The square's lower edge lies at 5 - 1 = 4.
    hit = Physics2D::Raycast({0, 0}, {0, 1});
    EXPECT_EQ(hit.collider.Get(), polygon);
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    // A zero direction tests the origin; starting inside is a hit at 0.
    EXPECT_EQ(Physics2D::Raycast({10.2f, 0.2f}, {0, 0}).collider.Get(), far);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    hit = Physics2D::Raycast({0, 5}, {1, 1});
    EXPECT_EQ(hit.collider.Get(), polygon);
    EXPECT_EQ(hit.distance, 0);
}

}  // namespace
}  // namespace engine_test
