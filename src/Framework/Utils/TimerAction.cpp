/*
 * An idle action is replaced on the spot; one assigned during its own call is parked in a
 * process-wide list under its address until TakeNext moves it in.
 */
#include "Framework/Utils/TimerAction.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace OrvexGames {

namespace {
// The replacements set by running actions, one per action; running actions
// nest, so there are few.
std::vector<std::pair<const TimerAction*, TimerAction::Action>>& Replacements() {
    static auto* replacements = new std::vector<std::pair<const TimerAction*, TimerAction::Action>>();
    return *replacements;
}

auto FindReplacement(const TimerAction* action) {
    auto& replacements = Replacements();
    return std::find_if(replacements.begin(), replacements.end(),
                        [action](const auto& entry) { return entry.first == action; });
}
}  // namespace

TimerAction& TimerAction::operator=(Action action) {
    if (!running_) {
        action_ = std::move(action);
    } else if (replaced_) {
        // A later assignment in the same run overwrites the parked one, so the last wins and the
        // list keeps one entry per action.
        FindReplacement(this)->second = std::move(action);
    } else {
        Replacements().emplace_back(this, std::move(action));
        replaced_ = true;
    }
    return *this;
}

void TimerAction::TakeNext() {
    auto& replacements = Replacements();
    // Called only with replaced_ set, so the entry exists and is used unchecked.
    const auto entry = FindReplacement(this);
    action_ = std::move(entry->second);
    replacements.erase(entry);
    replaced_ = false;
}

}  // namespace OrvexGames
