/*
 * Checks how a sprite turns its pixel rectangle and pivot into bounds in world units.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/resources/Sprite.h"

namespace engine_test {
namespace {

using engine::Bounds;
using engine::Rect;
using engine::Sprite;
using engine::Vector2;
using engine::Vector3;

TEST(EngineSprite, BoundsAreTheRectangleInWorldUnitsAroundThePivot) {
    auto sheet = std::make_shared<engine::Texture2D>(512, 256);
    // The pivot is given as a fraction but read back in pixels: half of 200 x 100 is (100, 50).
    // The size of 2 x 1 units shows a default of 100 pixels to a unit.
    const Sprite centred(sheet, Rect(100, 50, 200, 100), Vector2(0.5f, 0.5f));
    EXPECT_EQ(centred.pivot(), (Vector2{100, 50}));
    EXPECT_EQ(centred.bounds(), Bounds(Vector3::zero(), Vector3(2, 1, 0)));
    // At 50 pixels to a unit the size is 4 x 2, and a corner pivot moves the centre to (2, 1).
    const Sprite corner(sheet, Rect(0, 0, 200, 100), Vector2::zero(), 50);
    EXPECT_EQ(corner.bounds(), Bounds(Vector3(2, 1, 0), Vector3(4, 2, 0)));
    EXPECT_EQ(corner.texture(), sheet);
}

}  // namespace
}  // namespace engine_test
