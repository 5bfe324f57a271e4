#include "Framework/Utils/TimerAction.h"

#include <utility>

namespace OrvexGames {

TimerAction& TimerAction::operator=(Action action) {
    if (running_) {
        next_ = std::make_unique<Action>(std::move(action));
    } else {
        action_ = std::move(action);
    }
    return *this;
}

void TimerAction::TakeNext() {
    action_ = std::move(*next_);
    next_.reset();
}

}  // namespace OrvexGames
