#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/frame/Log.h"

namespace engine {

// The event of a UI control. Persistent listeners come with the control (its
// template set them up) and stay; run-time listeners are those code adds, and
// only they are removed by RemoveAllListeners. Invoke calls the persistent ones
// first, each in the order added; listeners added or removed meanwhile count
// from the next Invoke. An exception from a listener is logged and the others
// still run.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
    void AddListener(Listener listener) { runtime_.push_back(std::move(listener)); }
    void RemoveAllListeners() { runtime_.clear(); }
    std::size_t persistentListenerCount() const noexcept { return persistent_.size(); }
    std::size_t listenerCount() const noexcept { return runtime_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> persistent = persistent_;
        const std::vector<Listener> runtime = runtime_;
        for (const auto* list : {&persistent, &runtime}) {
            for (const Listener& listener : *list) Call(listener, args...);
        }
    }

private:
    static void Call(const Listener& listener, Args... args) {
        try {
            listener(args...);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }

    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace engine
