/*
 * Checks what scripts learn about the pointer: which collider or UI element lies under a point,
 * and how switching input or multi-touch off alters the answers. The fixture builds a scene whose
 * pixel and world positions are easy to convert. Tests set the mouse or a touch, tick the engine
 * so that the frame takes it in, and then ask through Lua. The device state is static and shared,
 * so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "tests/src/Framework/ScriptApiFixture.h"

namespace script_api_test {
namespace {

using engine::GameObject;
using engine::Input;

// A 1000 x 500 screen seen by a main camera 20 x 10 units wide, a board with
// a coin on it (nearer the camera), and an overlay canvas with a button in
// its lower left corner; one event system.
class ScriptInputTest : public ScriptApiFixture {
protected:
    ScriptInputTest() {
        // The camera's width follows from this shape: size 5 is half the height, so the view is 10
        // units high and 10 * 1000 / 500 = 20 wide, or 50 pixels per unit. Pixel (600, 300) is
        // therefore world ((600 - 500) / 50, (300 - 250) / 50) = (2, 1).
        engine::Screen::SetResolution(1000, 500);
        GameObject* view = GameObject::Create("MainCamera");
        view->SetTag(engine::Camera::kMainCameraTag);
        view->transform()->SetPosition({0, 0, -10});
        auto* camera = view->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        GameObject* board = GameObject::Create("board");
        // The board spans x -5 to 5 and y -3 to 3, so it also lies behind the coin at (2, 1), and
        // depth must decide between them.
        board->AddComponent<engine::BoxCollider2D>()->SetSize({10, 6});
        GameObject* coin = GameObject::Create("coin");
        // At z -1 the coin is 9 units from the camera at z -10, the board 10.
        coin->transform()->SetPosition({2, 1, -1});
        coin->AddComponent<engine::CircleCollider2D>();

        GameObject* canvas = GameObject::Create("Canvas", engine::TransformKind::Rect);
        // Placing the canvas at the middle of the screen makes its world units match screen
        // pixels.
        canvas->transform()->SetLocalPosition({500, 250, 0});
        canvas->AddComponent<engine::Canvas>();
        button = GameObject::Create("Button", engine::TransformKind::Rect);
        // Passing false keeps the local values instead of the world position, so the anchored
        // offset below is measured from the canvas.
        button->transform()->SetParent(canvas->transform(), false);
        auto* rect = static_cast<engine::RectTransform*>(button->transform());
        rect->SetAnchoredPosition({-400, -200});  // centred on (100, 50), 100 x 100
        button->AddComponent<engine::Image>();
        GameObject* label = GameObject::Create("Label", engine::TransformKind::Rect);
        label->transform()->SetParent(rect, false);
        // The label sits in the middle of the button and covers x 75 to 125, y 40 to 60. As the
        // button's child it is drawn over it.
        static_cast<engine::RectTransform*>(label->transform())->SetSizeDelta({50, 20});
        label->AddComponent<engine::Image>();
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A touch that begins (or goes on) in this frame.
    void Touch(engine::Vector2 at, engine::TouchPhase phase = engine::TouchPhase::Began) {
        engine::Touch touch;
        touch.position = at;
        touch.phase = phase;
        // The touch has to be set before the tick, which is the frame that sees it.
        Input::SetTouches({touch});
        engine.Tick(0.02f);
    }

    void MouseAt(float x, float y) {
        Input::SetMousePosition({x, y, 0});
        engine.Tick(0.02f);
    }

    GameObject* button = nullptr;
    engine::EventSystem* events = nullptr;
};

TEST_F(ScriptInputTest, RaysFromScreenPointsFindTheColliderNearestTheCamera) {
    // World (-4, 0) lies on the board but away from the coin. Pixel (990, 490) is world (9.8,
    // 4.8), beyond the board, so the answer is nil. The last case shows that the result is a
    // Transform, not an object.
    const LuaCase cases[] = {
        {"return CastRay2D(Vec3(600, 300, 0)).name", "coin"},  // world (2, 1)
        {"return CastRay2D(Vec2(600, 300)).name", "coin"},
        {"return CastRay2D(Vec3(300, 250, 0)).name", "board"},  // world (-4, 0)
        {"return CastRay2D(Vec2(990, 490))", ""},
        {"return tostring(CastRay2D(Vector2(600, 300)))", "coin (Transform)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    EXPECT_EQ(ErrorOf("CastRay2D(5)"), "test:1: bad argument #1 to 'CastRay2D' (userdata expected, got number)");
    // A GameObject passes the first check, being userdata, and fails in the later conversion to a
    // vector, hence the different message.
    EXPECT_EQ(ErrorOf("CastRay2D(GameObject('x'))"), "Expected Vector2 or Vector3");
    // Disabled input answers nil without looking at the argument.
    EXPECT_EQ(Run("DisableInput(true) return tostring(CastRay2D(5)) .. tostring(CastRay2D(Vec2(600, 300)))"), "nilnil");
    EXPECT_EQ(Run("DisableInput(false) return CastRay2D(Vec2(600, 300)).name"), "coin");
}

TEST_F(ScriptInputTest, TheUiUnderTheMouseComesTopmostFirst) {
    MouseAt(100, 50);
    EXPECT_EQ(Run("return CastRayUI().name"), "Label");
    // The point (70, 20) is on the button, which spans 50 to 150 by 0 to 100, but left of and
    // below the label.
    MouseAt(70, 20);
    EXPECT_EQ(Run("return CastRayUI().name"), "Button");
    // The canvas's own middle carries no image, so nothing is hit.
    MouseAt(500, 250);
    EXPECT_EQ(Run("return CastRayUI()"), "");
    // A touch moves the mouse with it.
    Touch({120, 60});
    EXPECT_EQ(Run("return CastRayUI().name"), "Label");
    EXPECT_EQ(Run("DisableInput(true) return CastRayUI()"), "");
}

TEST_F(ScriptInputTest, DisablingInputSwitchesTheEventSystemOffAndBackOn) {
    events->SetSelectedGameObject(button);
    EXPECT_EQ(Run("return CurrentSelectedGameObject().name"), "Button");
    // Disabling clears the selection and leaves no current event system, as the next three checks
    // show.
    Run("DisableInput(true)");
    EXPECT_FALSE(events->enabled());
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
    MouseAt(100, 50);
    // The pointer is over the label by now, yet the answer is a plain false: with input disabled
    // this call does not complain about the absent event system, while CurrentSelectedGameObject
    // does.
    EXPECT_EQ(Run("return IsPointerOverGameObject()"), "false");
    EXPECT_EQ(ErrorOf("CurrentSelectedGameObject()"), "There is no current UI event system");
    Run("DisableInput(false)");  // the remembered one comes back
    EXPECT_EQ(engine::EventSystem::current(), events);
    // No tick has passed since input came back; the mouse position set while it was off is used.
    EXPECT_EQ(Run("return IsPointerOverGameObject()"), "true");
    // The event system returns, but the selection it had before does not.
    EXPECT_EQ(Run("return CurrentSelectedGameObject()"), "");
}

TEST_F(ScriptInputTest, ThePointerIsOverUiOnlyWhereUiIs) {
    // Parks the mouse on an empty spot, where it stays for the rest of this test.
    MouseAt(500, 250);
    EXPECT_EQ(Run("return IsPointerOverGameObject()"), "false");
    // A selection elsewhere does not hold the pointer.
    events->SetSelectedGameObject(button);
    EXPECT_EQ(Run("return IsPointerOverGameObject()"), "false");

    Run("SetMultiTouch(false)");  // touches no longer move the mouse
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_FALSE(Input::simulateMouseWithTouches());
    // The mouse is still at (500, 250), so a true answer can come from the touch alone.
    Touch({100, 50});
    EXPECT_EQ(Run("return IsPointerOverGameObject()"), "true");
    // The same spot no longer counts once the touch has moved on from its first phase.
    Touch({100, 50}, engine::TouchPhase::Moved);
    EXPECT_EQ(Run("return IsPointerOverGameObject()"), "false");
    Touch({700, 400});
    EXPECT_EQ(Run("return IsPointerOverGameObject()"), "false");
    Run("SetMultiTouch(true)");
    EXPECT_TRUE(Input::multiTouchEnabled() && Input::simulateMouseWithTouches());

    // Input is enabled here, so a missing event system is an error and not a quiet false.
    GameObject::DestroyImmediate(events->gameObject());
    EXPECT_EQ(ErrorOf("IsPointerOverGameObject()"), "There is no current UI event system");
}

}  // namespace
}  // namespace script_api_test
