/*
 * Keeps the slider's value inside its limits and notifies only when the clamped value differs from
 * the stored one.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
    const float clamped = Clamped(value);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float min) {
    min_ = min;
    // Fits the current value to the new limit: raising the minimum to 0.7 moves a value of 0.5 to
    // 0.7 and notifies.
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    SetValue(value_);
}

// Orders the limits first, because std::clamp is undefined when the lower bound exceeds the upper.
float Slider::Clamped(float value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

}  // namespace engine
