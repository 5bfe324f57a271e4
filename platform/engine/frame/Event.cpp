/*
 * Keeps listeners in the order added, under ids counted up from 1, and raises a copy of the list,
 * so a listener may change the list during the call.
 */
#include "platform/engine/frame/Event.h"

#include <algorithm>

#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

int Event::Add(Listener listener) {
    int id = ++nextId_;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Event::Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Event::Invoke() const {
    auto listeners = listeners_;
    for (const auto& entry : listeners) {
        if (entry.second) detail::Guarded(entry.second);
    }
}

}  // namespace engine
