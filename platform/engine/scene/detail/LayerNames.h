/*
 * Names the 32 layers by index; entries not listed start empty.
 */
#pragma once

#include <array>
#include <string>

namespace engine::detail {

struct LayerNames {
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

}  // namespace engine::detail
