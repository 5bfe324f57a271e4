#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/engine/device/KeyCode.h"
#include "platform/engine/device/Touch.h"
#include "platform/engine/values/Vector3.h"

namespace engine::detail {

// A key or button: whether it is held and the frames it last went down and up.
struct PressState {
    bool held = false;
    int downFrame = -1;
    int upFrame = -1;
};

struct InputState {
    std::map<KeyCode, PressState> keys;
    std::array<PressState, 3> mouseButtons;
    Vector3 mousePosition;
    std::vector<Touch> touches;
    int touchesFrame = -1;  // the frame `touches` belong to
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;
};

}  // namespace engine::detail
