/*
 * Checks the drawn cursor that VirtualInput keeps up to date: its picture tells whether the
 * primary button is down, its position follows the mouse within the canvas plane, and the system
 * cursor stays hidden. The fixture puts a pointer with an image under a canvas. Tests set the
 * input state first and then tick the engine, because the image and its position are brought up to
 * date during a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/VirtualInput.h"
#include "platform/engine/device/Cursor.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"

namespace framework_test {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;

// The texture has no content that matters: the tests tell the pictures apart by name.
std::shared_ptr<engine::Sprite> Picture(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8),
                                                   engine::Vector2(0.5f, 0.5f));
    sprite->SetName(name);
    return sprite;
}

class VirtualInputTest : public ::testing::Test {
protected:
    VirtualInputTest() {
        // The canvas sits at the middle of this screen, (500, 250), so that without a camera world
        // positions equal mouse positions in pixels.
        engine::Screen::SetResolution(1000, 500);
        GameObject* root = GameObject::Create("Canvas", engine::TransformKind::Rect);
        root->transform()->SetLocalPosition({500, 250, 0});
        canvas = root->AddComponent<engine::Canvas>();
        GameObject* pointer = GameObject::Create("Pointer", engine::TransformKind::Rect);
        pointer->transform()->SetParent(root->transform());
        image = pointer->AddComponent<engine::Image>();
        input = pointer->AddComponent<VirtualInput>();
        input->cursorUP = Picture("up");
        input->cursorDown = Picture("down");
        input->canvas = canvas;
    }

    // A missing sprite reads as "none", so a failed comparison prints a name instead of following
    // a null pointer.
    const char* Shown() const { return image->sprite() == nullptr ? "none" : image->sprite()->name().c_str(); }

    // As a member it exists before the constructor body starts to create objects. The pointers
    // below are borrowed from the scene.
    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
    VirtualInput* input = nullptr;
};

TEST_F(VirtualInputTest, ThePictureShowsThePrimaryButtonAndTheSystemCursorStaysHidden) {
    engine.Tick(0.1f);
    EXPECT_STREQ(Shown(), "up");
    EXPECT_FALSE(engine::Cursor::visible());

    Input::SetMouseButton(1, true);  // not the primary one
    engine.Tick(0.1f);
    EXPECT_STREQ(Shown(), "up");

    Input::SetMouseButton(0, true);
    engine.Tick(0.1f);
    EXPECT_STREQ(Shown(), "down");
    EXPECT_EQ(input->lastMouseState, 1);
    // Shows the system cursor again while the button stays down: it must be hidden in the next
    // frame even though the button state has not changed.
    engine::Cursor::SetVisible(true);
    engine.Tick(0.1f);
    EXPECT_STREQ(Shown(), "down");
    EXPECT_FALSE(engine::Cursor::visible());

    Input::SetMouseButton(0, false);
    engine.Tick(0.1f);
    EXPECT_STREQ(Shown(), "up");
    EXPECT_EQ(input->lastMouseState, 0);

    // Pressed and released within one frame: it ends the frame up.
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    engine.Tick(0.1f);
    EXPECT_STREQ(Shown(), "up");
    EXPECT_EQ(input->lastMouseState, 0);
}

TEST_F(VirtualInputTest, TheCursorFollowsTheMouseInTheCanvasPlane) {
    Input::SetMousePosition({600, 150, 0});
    // No camera is set on the canvas yet, so the expected position is the mouse position itself.
    engine.Tick(0.1f);
    const Vector3 overlay = image->transform()->position();
    EXPECT_NEAR(overlay.x, 600, 1e-3);
    EXPECT_NEAR(overlay.y, 150, 1e-3);

    // Through a camera: the point of the canvas plane under the mouse.
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->transform()->SetPosition({0, 0, -10});
    canvas->SetWorldCamera(camera);
    canvas->transform()->SetLocalPosition({0, 0, 0});
    // The mouse is at three quarters of the screen both ways, a quarter off the middle. The
    // expected point follows from a view 20 units wide and 10 high: 0.25 * 20 = 5 and 0.25 * 10 =
    // 2.5. The canvas was moved to z = 0, so the cursor has to land there and not at the camera's
    // -10.
    Input::SetMousePosition({750, 375, 0});
    engine.Tick(0.1f);
    const Vector3 seen = image->transform()->position();
    EXPECT_NEAR(seen.x, 5, 1e-3);
    EXPECT_NEAR(seen.y, 2.5, 1e-3);
    EXPECT_NEAR(seen.z, 0, 1e-3);
}

TEST_F(VirtualInputTest, WithoutACanvasTheCursorStaysWhereItIs) {
    // Without a canvas there is no plane to place the cursor in, so the position set below must
    // survive the tick while the picture is still updated.
    input->canvas = nullptr;
    image->transform()->SetPosition({7, 7, 0});
    Input::SetMousePosition({600, 150, 0});
    engine.Tick(0.1f);
    EXPECT_EQ(image->transform()->position(), Vector3(7, 7, 0));
    EXPECT_STREQ(Shown(), "up");
}

}  // namespace
}  // namespace framework_test
