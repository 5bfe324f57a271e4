#pragma once

#include <string>

#include "platform/engine/values/Vector2.h"

namespace engine {

class Button;
class Dropdown;
class InputField;
class ScrollRect;
class Slider;
class Toggle;

// What a user does to the controls, for tests and hosts that drive a UI. Each
// returns false, doing nothing, when the control cannot be reached (not
// interactable, disabled or on an inactive object).
class UserActions {
public:
    static bool Click(Button& button);
    // Flips the toggle.
    static bool Flip(Toggle& toggle);
    // Focuses the field and replaces its text as typing would.
    static bool Type(InputField& field, const std::string& text);
    static bool EndEdit(InputField& field);
    static bool Pick(Dropdown& dropdown, int index);
    static bool Slide(Slider& slider, float value);
    // Drags a scroll view's content by fractions of its overflow, kept within 0 and 1
    // on the axes it scrolls along.
    static bool Drag(ScrollRect& scroll, float horizontal, float vertical);
    // Presses on a scroll view at `from` and moves the pointer to `to` in `steps`
    // equal movements, then lifts it, as the event system would report it: the
    // potential drag at the press; the begin of the drag and the first drag event
    // with the first movement; a drag event for each further one; the end at `to`.
    static bool Swipe(ScrollRect& scroll, Vector2 from, Vector2 to, int steps = 1);
};

}  // namespace engine
