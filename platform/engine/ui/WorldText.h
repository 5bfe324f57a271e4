#pragma once

#include "platform/engine/ui/Text.h"

namespace engine {

// A text drawn in the world, like a sprite.
class WorldText final : public Text {
public:
    std::string_view kindName() const noexcept override { return "WorldText"; }
};

}  // namespace engine
