#pragma once

#include <vector>

namespace engine {
class Camera;
}

namespace engine::detail {

struct CameraState {
    std::vector<Camera*> enabled;  // in the order they were enabled
};

}  // namespace engine::detail
