#pragma once

#include <functional>
#include <utility>

namespace OrvexGames {

// An action of a timer task, held in place (no allocation of its own, so the
// timer's update reaches it with the rest of the task's state). An action may
// replace or drop itself while it runs, as one that stops, destroys or re-arms
// its own task does: the change waits until the call returns, so what runs is
// never freed under it. While it runs the field reads as empty, so a nested
// stop or step of the same task does not call it again.
class TimerAction {
public:
    using Action = std::function<void()>;

    TimerAction& operator=(Action action);
    explicit operator bool() const noexcept { return !running_ && action_; }
    void operator()() {
        running_ = true;
        try {
            action_();
        } catch (...) {
            Returned();
            throw;
        }
        Returned();
    }

private:
    void Returned() {
        running_ = false;
        if (replaced_) [[unlikely]]
            TakeNext();
    }
    void TakeNext();

    Action action_;
    bool running_ = false;
    // What follows a running action waits aside, out of the timer's walk: a
    // replacement from inside an action is rare.
    bool replaced_ = false;
};

}  // namespace OrvexGames
