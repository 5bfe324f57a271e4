/*
 * Changes an input field's text and ends its edit, updating the field's own state before its
 * listeners run.
 */
#include "platform/engine/ui/InputField.h"

#include <utility>

namespace engine {

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged_.Invoke(text_);
}

void InputField::EndEdit() {
    focused_ = false;
    // Listeners get a copy, so one that calls SetText does not change what the later ones receive.
    const std::string text = text_;
    onEndEdit_.Invoke(text);
}

}  // namespace engine
