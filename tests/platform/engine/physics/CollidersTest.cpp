/*
 * Checks the default shapes of the 2D colliders and how a polygon collider stores its paths. Only
 * stored values are read back here; no overlap or ray query is made.
 */
#include <gtest/gtest.h>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/scene/GameObject.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Vector2;

TEST(CollidersTest, ShapesStartAtTheEngineDefaults) {
    engine::Engine engine;
    GameObject* object = GameObject::Create("Part");
    EXPECT_EQ(object->AddComponent<engine::BoxCollider2D>()->size(), Vector2(1, 1));
    EXPECT_EQ(object->AddComponent<engine::CircleCollider2D>()->radius(), 0.5f);
    auto* capsule = object->AddComponent<engine::CapsuleCollider2D>();
    EXPECT_EQ(capsule->size(), Vector2(0.5f, 1));
    EXPECT_EQ(capsule->direction(), engine::CapsuleDirection2D::Vertical);
    auto* polygon = object->AddComponent<engine::PolygonCollider2D>();
    EXPECT_EQ(polygon->pathCount(), 0);
    // A polygon starts with no path at all, unlike the others, which have a usable size from the
    // start.
    EXPECT_EQ(polygon->offset(), Vector2());
    // Every kind is a 2D collider, found as one.
    EXPECT_EQ(object->GetComponents<engine::Collider2D>().size(), 4u);
}

TEST(CollidersTest, PolygonPathsGrowByIndexAndStayApart) {
    engine::Engine engine;
    auto* polygon = GameObject::Create("Part")->AddComponent<engine::PolygonCollider2D>();
    // Setting index 2 on an empty polygon creates paths 0 and 1 as empty ones, giving three in
    // all.
    polygon->SetPath(2, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(polygon->pathCount(), 3);
    EXPECT_TRUE(polygon->GetPath(0).empty());
    EXPECT_EQ(polygon->GetPath(2).size(), 3u);
    // Reading past the end returns an empty path and doesn't add one, as the count below confirms.
    EXPECT_TRUE(polygon->GetPath(7).empty());
    // A negative index is ignored without an exception.
    polygon->SetPath(-1, {{5, 5}});
    EXPECT_EQ(polygon->pathCount(), 3);
    // SetPoints replaces all three paths with a single one, which points() then returns.
    polygon->SetPoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(polygon->pathCount(), 1);
    EXPECT_EQ(polygon->points()[2], Vector2(2, 2));
}

}  // namespace
}  // namespace engine_test
