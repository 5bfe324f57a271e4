/*
 * Gives scripts the input state, the touch record and the names of key codes and touch phases.
 * Each DescribeLuaType overload fills the Lua class of one type; most entries bind straight to the
 * engine's static functions, while touch lookup goes through a local check first. Key names come
 * partly from a list and partly from two loops that count up from the first digit and the first
 * letter.
 */
#include <string>

#include "Framework/EngineLua/device/DeviceLua.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/KeyCode.h"
#include "platform/engine/device/Touch.h"
#include "platform/engine/device/TouchPhase.h"

namespace engine {

namespace {
// Turns a bad index into a script error before the engine sees it. Indexes run from 0 to
// touchCount - 1: with two touches, 0 and 1 pass, while 2 and -1 raise an error that names the
// index and the count.
Touch GetTouch(int index) {
    if (index < 0 || index >= Input::touchCount()) {
        throw lua::ScriptError("Input.GetTouch: no touch at index " + std::to_string(index) +
                               " (touchCount is " + std::to_string(Input::touchCount()) + ")");
    }
    return Input::GetTouch(index);
}
}  // namespace

void DescribeLuaType(lua::Class<Input>& type) {
    // GetTouch here is the checked function above, not Input::GetTouch; binding the latter would
    // skip the range check. Only multiTouchEnabled and simulateMouseWithTouches get a setter.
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

namespace {
// Counts on from a key code by its number, so it fits only runs of keys whose codes follow one
// another without gaps.
KeyCode After(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }
}  // namespace

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<KeyCode>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"None", KeyCode::None},
                                           {"Backspace", KeyCode::Backspace},
                                           {"Tab", KeyCode::Tab},
                                           {"Return", KeyCode::Return},
                                           {"Escape", KeyCode::Escape},
                                           {"Space", KeyCode::Space},
                                           {"Delete", KeyCode::Delete},
                                           {"UpArrow", KeyCode::UpArrow},
                                           {"DownArrow", KeyCode::DownArrow},
                                           {"RightArrow", KeyCode::RightArrow},
                                           {"LeftArrow", KeyCode::LeftArrow},
                                       });
    // Digit 3 is registered as "Alpha3" with the code three above Alpha0, so the digit codes must
    // stay consecutive and in order.
    for (int digit = 0; digit <= 9; ++digit) {
        OrvexGames::AddLuaEnumValue(type, "Alpha" + std::to_string(digit), After(KeyCode::Alpha0, digit));
    }
    // 'C' is two steps after 'A', so the name "C" gets the code two above KeyCode::A. The
    // one-character string is built by hand because std::to_string would give the letter's number
    // as text.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        OrvexGames::AddLuaEnumValue(type, std::string(1, letter), After(KeyCode::A, letter - 'A'));
    }
}

void DescribeLuaType(lua::Class<Touch>& type) {
    type.Property("fingerId", &Touch::fingerId)
        .Property("position", &Touch::position)
        .Property("deltaPosition", &Touch::deltaPosition)
        .Property("deltaTime", &Touch::deltaTime)
        .Property("tapCount", &Touch::tapCount)
        .Property("phase", &Touch::phase);
}

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<TouchPhase>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"Began", TouchPhase::Began},
                                           {"Moved", TouchPhase::Moved},
                                           {"Stationary", TouchPhase::Stationary},
                                           {"Ended", TouchPhase::Ended},
                                           {"Canceled", TouchPhase::Canceled},
                                       });
}

}  // namespace engine
