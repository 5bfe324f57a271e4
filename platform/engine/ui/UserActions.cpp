#include "platform/engine/ui/UserActions.h"

#include <algorithm>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

bool UserActions::Click(Button& button) {
    if (!button.IsInteractable()) return false;
    button.onClick().Invoke();
    return true;
}

bool UserActions::Flip(Toggle& toggle) {
    if (!toggle.IsInteractable()) return false;
    toggle.SetIsOn(!toggle.isOn());
    return true;
}

bool UserActions::Type(InputField& field, const std::string& text) {
    if (!field.IsInteractable()) return false;
    field.Select();
    field.ActivateInputField();
    field.SetText(text);
    return true;
}

bool UserActions::EndEdit(InputField& field) {
    if (!field.IsInteractable()) return false;
    field.EndEdit();
    return true;
}

bool UserActions::Pick(Dropdown& dropdown, int index) {
    if (!dropdown.IsInteractable()) return false;
    dropdown.SetValue(index);
    return true;
}

bool UserActions::Slide(Slider& slider, float value) {
    if (!slider.IsInteractable()) return false;
    slider.SetValue(value);
    return true;
}

bool UserActions::Drag(ScrollRect& scroll, float horizontal, float vertical) {
    if (!scroll.isActiveAndEnabled()) return false;
    if (scroll.horizontal()) {
        scroll.SetHorizontalNormalizedPosition(std::clamp(scroll.horizontalNormalizedPosition() + horizontal, 0.0f, 1.0f));
    }
    if (scroll.vertical()) {
        scroll.SetVerticalNormalizedPosition(std::clamp(scroll.verticalNormalizedPosition() + vertical, 0.0f, 1.0f));
    }
    return true;
}

}  // namespace engine
