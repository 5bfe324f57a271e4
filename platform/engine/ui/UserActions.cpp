/*
 * Drives UI controls the way a user would, through their public methods, so the usual listeners
 * run. Each action first checks that the control can be reached and then reports true, even when
 * the control's state ends up unchanged. Scroll views have two routes: Drag sets the positions
 * directly, while Swipe sends the series of pointer events.
 */
#include "platform/engine/ui/UserActions.h"

#include <algorithm>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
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
    // Selection and focus come before the text, so value-changed listeners already see the field
    // as focused.
    field.Select();
    field.ActivateInputField();
    // Typing the text already present notifies nobody, yet the action still returns true.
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

// Sends no drag events. Positive fractions raise the position, whereas positive pointer movement
// in ScrollRect::OnDrag lowers it.
bool UserActions::Drag(ScrollRect& scroll, float horizontal, float vertical) {
    if (!scroll.isActiveAndEnabled()) return false;
    if (scroll.horizontal()) {
        // Adding 0.3 to a position of 0.9 stops at 1.
        scroll.SetHorizontalNormalizedPosition(std::clamp(scroll.horizontalNormalizedPosition() + horizontal, 0.0f, 1.0f));
    }
    if (scroll.vertical()) {
        scroll.SetVerticalNormalizedPosition(std::clamp(scroll.verticalNormalizedPosition() + vertical, 0.0f, 1.0f));
    }
    return true;
}

bool UserActions::Swipe(ScrollRect& scroll, Vector2 from, Vector2 to, int steps) {
    if (!scroll.isActiveAndEnabled() || steps < 1) return false;
    // The press has no movement yet, so position and press position both start at `from`.
    PointerEventData pointer{from, Vector2::zero(), from};
    scroll.OnInitializePotentialDrag(pointer);
    for (int step = 1; step <= steps; ++step) {
        // Each point is computed from the two ends, so rounding does not build up over the steps.
        // From (0, 0) to (0, 100) in 4 steps the points are at 25, 50, 75 and 100, with a delta of
        // 25 each.
        const Vector2 position = Vector2::LerpUnclamped(from, to, static_cast<float>(step) / static_cast<float>(steps));
        // The delta must be taken before the position is overwritten, since it needs the previous
        // point.
        pointer.delta = position - pointer.position;
        pointer.position = position;
        // The drag has to begin before the first OnDrag, which ScrollRect ignores while no drag is
        // open.
        if (step == 1) scroll.OnBeginDrag(pointer);
        scroll.OnDrag(pointer);
    }
    pointer.delta = Vector2::zero();
    scroll.OnEndDrag(pointer);
    return true;
}

}  // namespace engine
