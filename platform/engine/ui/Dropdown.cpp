/*
 * Keeps the chosen index within the options, and notifies when SetValue changes the clamped index.
 */
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>
#include <utility>

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    value_ = Clamped(value_);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamped(value);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged_.Invoke(value_);
}

int Dropdown::Clamped(int value) const {
    // With no options the upper bound is max(0, -1) = 0, which keeps the range valid.
    return std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
}

}  // namespace engine
