#pragma once

#include <vector>

namespace engine {
class EventSystem;
}

namespace engine::detail {

struct EventSystemState {
    std::vector<EventSystem*> enabled;  // in the order they were enabled
};

}  // namespace engine::detail
