/*
 * Checks which camera counts as the main one and how screen pixels map to world points and back.
 * The fixture keeps an engine alive and fixes the screen at 1000 x 500, so the aspect ratio of 2
 * goes into every expected width. The z of a screen point is its distance in front of the camera.
 * Points are compared by distance with a small tolerance, since the conversions work in floats.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Quaternion.h"

namespace engine_test {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

constexpr float kTolerance = 1e-3f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // A NaN coordinate makes this comparison false, so it is reported as a failure and not passed
    // over.
    if (Vector3::Distance(actual, expected) < kTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// The camera's object starts active and the camera enabled, so a tagged one is a candidate for
// Camera::main() at once.
Camera* MakeCamera(const char* name, bool tagged) {
    GameObject* object = GameObject::Create(name);
    if (tagged) object->SetTag(Camera::kMainCameraTag);
    return object->AddComponent<Camera>();
}

class EngineCamera : public ::testing::Test {
protected:
    EngineCamera() { engine::Screen::SetResolution(1000, 500); }
    engine::Engine engine;
};

TEST_F(EngineCamera, TheMainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("untagged", false);
    Camera* first = MakeCamera("first", true);
    Camera* second = MakeCamera("second", true);
    EXPECT_EQ(Camera::main(), first);
    // Deactivating the object and disabling the component each take a camera out of the choice;
    // reactivating the first one puts it back in front.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first);
    engine::Object::Destroy(first);
    // Destroy takes effect at the end of a frame, hence the tick. The second camera is still
    // disabled, so no main camera is left.
    engine.Tick(0.1f);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(EngineCamera, ScreenCornersMapToTheEdgesOfTheView) {
    Camera* camera = MakeCamera("camera", true);
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    // The size is half the view's height: 5 units up and, at aspect 2, 10 units to the side.
    camera->SetOrthographicSize(5);
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({500, 250, 10}), {0, 0, 0}));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({1000, 500, 10}), {10, 5, 0}));
    // Depth 4 from a camera at z = -10 gives z = -6; in an orthographic view x and y don't depend
    // on depth.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({0, 0, 4}), {-10, -5, -6}));
    // Perspective: a 90 degree view is as high as it is far away.
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    // At distance 10 half the height is 10 * tan(45°) = 10 and half the width is 20. At distance
    // 5, below, both are halved.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({1000, 500, 10}), {20, 10, 0}));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({0, 500, 5}), {-10, 5, -5}));
}

TEST_F(EngineCamera, WorldToScreenPointUndoesScreenToWorldPointForATurnedCamera) {
    Camera* camera = MakeCamera("camera", true);
    camera->transform()->SetPosition({3, -2, 1});
    // Turning about all three axes keeps a mistake in axis order or sign from cancelling out, as
    // it could with a camera that looks straight ahead.
    camera->transform()->SetRotation(engine::Quaternion::Euler(20, 35, 10));
    for (bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        for (Vector3 screen : {Vector3{0, 0, 1}, Vector3{250, 400, 7}, Vector3{1000, 500, 30}}) {
            EXPECT_TRUE(Near(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen))
                << (orthographic ? "orthographic" : "perspective");
        }
    }
}

}  // namespace
}  // namespace engine_test
