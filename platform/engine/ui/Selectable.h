#pragma once

#include "platform/engine/scene/Component.h"

namespace engine {

// Base of the controls a user acts on; an uninteractable one ignores the user.
class Selectable : public Component {
public:
    std::string_view kindName() const noexcept override { return "Selectable"; }
    bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable and enabled on an active object: the user can reach it.
    bool IsInteractable() const noexcept { return interactable_ && isActiveAndEnabled(); }

private:
    bool interactable_ = true;
};

}  // namespace engine
