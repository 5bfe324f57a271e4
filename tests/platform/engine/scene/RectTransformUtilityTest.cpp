/*
 * Checks the conversion from a screen point to a point in a rectangle's local plane, with and
 * without a camera. Without one the screen point serves as the world point; with one, a ray is
 * cast through the pixel and cut with the plane. The result goes into an output argument, and the
 * return value tells whether there was a point at all. Screen size and rectangle are set up in the
 * fixture, on a live engine.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/RectTransformUtility.h"
#include "platform/engine/values/Quaternion.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

class RectTransformUtilityTest : public ::testing::Test {
protected:
    RectTransformUtilityTest() {
        engine::Screen::SetResolution(1000, 500);
        // The cast holds because an object created with TransformKind::Rect has a RectTransform as
        // its transform.
        rect = static_cast<engine::RectTransform*>(GameObject::Create("Canvas", engine::TransformKind::Rect)->transform());
    }

    engine::Engine engine;
    engine::RectTransform* rect = nullptr;
};

TEST_F(RectTransformUtilityTest, WithoutACameraScreenPointsAreWorldPoints) {
    rect->SetLocalPosition({500, 250, 0});
    rect->SetLocalScale({2, 2, 1});
    Vector2 local;
    // (600, 150) less the position (500, 250) is (100, -100); divided by the scale of 2 it is (50,
    // -50).
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {600, 150}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, -50, 1e-3);
}

TEST_F(RectTransformUtilityTest, ThroughACameraTheRayMeetsTheRectanglesPlane) {
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);  // 10 units high, 20 wide over 1000 x 500 pixels
    camera->transform()->SetPosition({0, 0, -10});
    rect->SetLocalPosition({1, 1, 0});
    Vector2 local;
    // Pixel 750 is halfway from the centre at 500 to the edge, which is 5 of 10 units; 375
    // likewise gives 2.5 of 5.
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {750, 375}, camera, local));
    EXPECT_NEAR(local.x, 4, 1e-3);  // world (5, 2.5) less the rectangle's (1, 1)
    EXPECT_NEAR(local.y, 1.5, 1e-3);

    // Behind the camera, or edge-on to it: no point, and (0, 0).
    rect->SetLocalPosition({0, 0, -20});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {750, 375}, camera, local));
    // The variable still held (4, 1.5) from the call above, so this shows that a failed call
    // resets it.
    EXPECT_EQ(local, Vector2());
    rect->SetLocalPosition({0, 0, 0});
    // A quarter turn about y makes the plane run along z, parallel to the camera's rays, so they
    // never cross it.
    rect->SetLocalRotation(engine::Quaternion::Euler({0, 90, 0}));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {750, 375}, camera, local));
}

}  // namespace
}  // namespace engine_test
