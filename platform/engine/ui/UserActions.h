#pragma once

#include <string>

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
};

}  // namespace engine
