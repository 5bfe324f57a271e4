#pragma once

#include "platform/engine/device/TouchPhase.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// One finger on the screen in one frame; positions in pixels from the lower left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0;    // seconds since the last change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
