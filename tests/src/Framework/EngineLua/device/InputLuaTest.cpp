/*
 * Feeds touches, keys and mouse buttons into the engine's static Input and checks what scripts
 * read from it. Input set from C++ is followed by a tick, which makes it the input of the current
 * frame. The fixture starts with one touch and the Escape key down, and a second test replaces
 * them to try the multi-touch and mouse simulation switches.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/Input.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using engine::Input;
using engine::KeyCode;

class EngineLuaInput : public EngineLuaTest {
protected:
    EngineLuaInput() {
        engine::Touch touch;
        touch.fingerId = 3;
        touch.position = {100, 200};
        touch.deltaPosition = {4, -2};
        touch.phase = engine::TouchPhase::Began;
        Input::SetTouches({touch});
        Input::SetKey(KeyCode::Escape, true);
        // The state was set just before this single tick, so GetKeyDown and the touch's Began
        // phase hold for the frame that the tests look at.
        engine.Tick(0.1f);
    }
};

TEST_F(EngineLuaInput, ScriptsReadTheTouchesKeysAndMouseOfTheFrame) {
    // GetTouch counts from 0, while Input.touches is a Lua table counted from 1. The mouse rows
    // pass without a mouse button being set: the touch at (100, 200) acts as button 0 and gives
    // the mouse position, with z as 0.
    const LuaCase cases[] = {
        {"return Input.touchCount", "1"},
        {"local t = Input.GetTouch(0) return t.fingerId .. ' ' .. tostring(t.position) .. ' ' .. t.phase",
         "3 (100.00, 200.00) 0"},
        {"return Input.GetTouch(0).phase == TouchPhase.Began", "true"},
        {"return tostring(Input.touches[1].deltaPosition) .. ' ' .. #Input.touches", "(4.00, -2.00) 1"},
        {"return Input.GetKeyDown(KeyCode.Escape) and Input.GetKey(KeyCode.Escape)", "true"},
        {"return Input.GetKey(KeyCode.Space) or Input.GetKeyUp(KeyCode.Escape)", "false"},
        {"return Input.GetMouseButtonDown(0) and Input.GetMouseButton(0)", "true"},
        {"return tostring(Input.mousePosition)", "(100.00, 200.00, 0.00)"},
        {"return Input.multiTouchEnabled and Input.simulateMouseWithTouches", "true"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    EXPECT_EQ(ErrorOf("return Input.GetTouch(1)"), "Input.GetTouch: no touch at index 1 (touchCount is 1)");
}

TEST_F(EngineLuaInput, ScriptsSwitchMultiTouchAndTheMouseSimulation) {
    engine::Touch first;
    first.position = {1, 1};
    engine::Touch second = first;
    second.fingerId = 1;
    Input::SetTouches({first, second});
    engine.Tick(0.1f);
    // The count is read before and after the switch within one chunk, so turning multi-touch off
    // must take effect without another tick.
    EXPECT_EQ(Run("local all = Input.touchCount Input.multiTouchEnabled = false return all .. ' ' .. "
                  "Input.touchCount"),
              "2 1");
    // With simulation off, the touch at (50, 50) must not press the button or move the mouse,
    // which stays at (1, 1) from the earlier touch. The button is released by hand because that
    // touch had pressed it.
    Run("Input.simulateMouseWithTouches = false");
    Input::SetMouseButton(0, false);
    first.position = {50, 50};
    Input::SetTouches({first});
    engine.Tick(0.1f);
    EXPECT_EQ(Run("return tostring(Input.GetMouseButton(0)) .. ' ' .. tostring(Input.mousePosition)"),
              "false (1.00, 1.00, 0.00)");
}

TEST_F(EngineLuaInput, EnumerationsAreNumbers) {
    // Letter keys carry lower-case ASCII codes, so A to Z runs from 97 to 122.
    const LuaCase cases[] = {
        {"return KeyCode.Escape", "27"},
        {"return KeyCode.Return", "13"},
        {"return KeyCode.A", "97"},
        {"return KeyCode.Z", "122"},
        {"return KeyCode.Alpha0", "48"},
        {"return KeyCode.Alpha9", "57"},
        {"return KeyCode.UpArrow", "273"},
        {"return KeyCode.LeftArrow", "276"},
        {"return TouchPhase.Began", "0"},
        {"return TouchPhase.Canceled", "4"},
        {"return type(TouchPhase.Moved)", "number"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

}  // namespace
}  // namespace engine_lua_test
