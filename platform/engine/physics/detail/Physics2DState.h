#pragma once

#include <vector>

namespace engine {
class Collider2D;
}

namespace engine::detail {

struct Physics2DState {
    std::vector<Collider2D*> enabled;  // in the order they were enabled
};

}  // namespace engine::detail
