#pragma once

#include <vector>

namespace engine {
class Renderer;
}

namespace engine::detail {

struct RendererState {
    std::vector<Renderer*> enabled;  // in the order they were enabled
};

}  // namespace engine::detail
