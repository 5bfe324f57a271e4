#pragma once

#include <vector>

#include "platform/engine/device/KeyCode.h"
#include "platform/engine/device/Touch.h"
#include "platform/engine/values/Vector3.h"

namespace engine {

// Touches, mouse and keys of the live engine, read by frame. The host feeds
// them in its input hook, tests between frames: a change made inside a frame
// belongs to that frame, one made between frames to the next. "Down" and "up"
// are true during the frame a key or button changed; touches are given anew
// for each frame and there are none in a frame that got none.
class Input {
public:
    // With multi-touch off, only the first touch is reported.
    static int touchCount();
    static std::vector<Touch> touches();
    // Throws std::out_of_range unless 0 <= index < touchCount().
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();  // true unless set
    static void SetMultiTouchEnabled(bool enabled);
    // While on (unless set), the first touch of a frame also moves the mouse
    // and presses button 0 from its beginning to its end.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Pixels from the lower left corner; z is 0.
    static Vector3 mousePosition();
    // Buttons 0 (primary) to 2; any other is never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Feeding.
    static void SetTouches(std::vector<Touch> touches);
    static void SetMousePosition(Vector3 position);
    static void SetMouseButton(int button, bool pressed);
    static void SetKey(KeyCode key, bool pressed);
};

}  // namespace engine
