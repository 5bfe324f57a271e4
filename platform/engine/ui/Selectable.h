#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/ColorBlock.h"

namespace engine {

// Base of the controls a user acts on; an uninteractable one ignores the user.
class Selectable : public Component {
public:
    std::string_view kindName() const noexcept override { return "Selectable"; }
    bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable and enabled on an active object: the user can reach it.
    bool IsInteractable() const noexcept { return interactable_ && isActiveAndEnabled(); }
    const ColorBlock& colors() const noexcept { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

private:
    bool interactable_ = true;
    ColorBlock colors_;
};

}  // namespace engine
