#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

// An on/off switch; setting a new state notifies, unless set without notification.
class Toggle final : public Selectable {
public:
    std::string_view kindName() const noexcept override { return "Toggle"; }
    bool isOn() const noexcept { return isOn_; }
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        onValueChanged_.Invoke(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    UiEvent<bool>& onValueChanged() noexcept { return onValueChanged_; }

private:
    bool isOn_ = false;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
