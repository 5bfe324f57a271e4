#pragma once

#include "platform/engine/ui/Text.h"

namespace engine {

// A text drawn on a canvas.
class UiText final : public Text {
public:
    std::string_view kindName() const noexcept override { return "UiText"; }
};

}  // namespace engine
