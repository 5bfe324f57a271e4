/*
 * Declares a slider whose two value setters share one clamping step. The limits can be changed one
 * at a time, and each change puts the value through SetValue again, so it may notify the listeners
 * too.
 */
#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, kept inside them.
class Slider final : public Selectable {
public:
    std::string_view kindName() const noexcept override { return "Slider"; }
    float value() const noexcept { return value_; }
    void SetValue(float value);
    // Still clamps, so the value read back can differ from the one passed: 3 becomes 1 under the
    // default limits.
    void SetValueWithoutNotify(float value) { value_ = Clamped(value); }
    float minValue() const noexcept { return min_; }
    void SetMinValue(float min);
    float maxValue() const noexcept { return max_; }
    void SetMaxValue(float max);
    UiEvent<float>& onValueChanged() noexcept { return onValueChanged_; }

private:
    float Clamped(float value) const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
