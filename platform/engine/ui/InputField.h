#pragma once

#include <string>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

// A text the user types. A new text notifies the value-changed listeners,
// unless set without notification; the end of an edit notifies its own.
class InputField final : public Selectable {
public:
    std::string_view kindName() const noexcept override { return "InputField"; }
    const std::string& text() const noexcept { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
    // The graphic shown while the text is empty; nullptr when none.
    Graphic* placeholder() const noexcept { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }

    // Selection and typing focus.
    void Select() { selected_ = true; }
    void ActivateInputField() { focused_ = true; }
    bool isSelected() const noexcept { return selected_; }
    bool isFocused() const noexcept { return focused_; }
    // Ends the edit: the focus goes and the end-edit listeners get the text.
    void EndEdit();

    UiEvent<const std::string&>& onValueChanged() noexcept { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() noexcept { return onEndEdit_; }

private:
    std::string text_;
    Handle<Graphic> placeholder_;
    bool selected_ = false;
    bool focused_ = false;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
