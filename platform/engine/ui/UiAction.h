#pragma once

#include <functional>
#include <utility>

namespace engine {

// The parameterless callback that UI events take: a button's click listener.
class UiAction {
public:
    UiAction() = default;
    explicit UiAction(std::function<void()> action) : action_(std::move(action)) {}

    // Does nothing when empty.
    void Invoke() const {
        if (action_) action_();
    }
    const std::function<void()>& function() const noexcept { return action_; }

private:
    std::function<void()> action_;
};

}  // namespace engine
