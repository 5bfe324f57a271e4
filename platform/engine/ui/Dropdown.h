#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/resources/Sprite.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

// A choice of one option by index. The index is kept within the options (0
// when there are none); a new index notifies, unless set without notification.
class Dropdown final : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::string_view kindName() const noexcept override { return "Dropdown"; }
    const std::vector<OptionData>& options() const noexcept { return options_; }
    // Replaces the options; the index is clamped to the new ones without notification.
    void SetOptions(std::vector<OptionData> options);
    int value() const noexcept { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value) { value_ = Clamped(value); }
    UiEvent<int>& onValueChanged() noexcept { return onValueChanged_; }

private:
    int Clamped(int value) const;

    std::vector<OptionData> options_;
    int value_ = 0;
    UiEvent<int> onValueChanged_;
};

}  // namespace engine
