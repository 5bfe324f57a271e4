/*
 * Gives scripts touch, mouse and key input through static members of Input. Most bind straight to
 * the engine; GetTouch first passes through a local index check.
 */
#include <string>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Input.h"

namespace engine {

namespace {
// Turns a bad index into a Lua error that names the index and the current count, before the engine
// is asked. With touchCount 2, indices 0 and 1 pass, while -1 and 2 throw.
Touch GetTouch(int index) {
    if (index < 0 || index >= Input::touchCount()) {
        throw lua::ScriptError("Input.GetTouch: no touch at index " + std::to_string(index) +
                               " (touchCount is " + std::to_string(Input::touchCount()) + ")");
    }
    return Input::GetTouch(index);
}
}  // namespace

// Only multiTouchEnabled and simulateMouseWithTouches can be set.
void DescribeLuaType(lua::Class<Input>& type) {
    type.StaticProperty("touchCount", &Input::touchCount)
        .StaticProperty("touches", &Input::touches)
        .Static("GetTouch", &GetTouch)
        .StaticProperty("multiTouchEnabled", &Input::multiTouchEnabled, &Input::SetMultiTouchEnabled)
        .StaticProperty("simulateMouseWithTouches", &Input::simulateMouseWithTouches,
                        &Input::SetSimulateMouseWithTouches)
        .StaticProperty("mousePosition", &Input::mousePosition)
        .Static("GetMouseButton", &Input::GetMouseButton)
        .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .Static("GetKey", &Input::GetKey)
        .Static("GetKeyDown", &Input::GetKeyDown)
        .Static("GetKeyUp", &Input::GetKeyUp);
}

}  // namespace engine
