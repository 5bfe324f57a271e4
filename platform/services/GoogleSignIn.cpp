/*
 * Starts sign-ins whose end is already scripted. SignIn records the configuration, copies the
 * scripted outcome and queues it with a new task and the frame it is due, then returns the task
 * still running. All data sits in the shared Google state, so the instance itself holds none.
 */
#include "platform/services/GoogleSignIn.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "platform/engine/frame/Time.h"
#include "platform/services/detail/GoogleSignInState.h"

namespace services {

GoogleSignIn::Script& GoogleSignIn::Answers() { return detail::Google().script; }
const std::vector<GoogleSignInConfiguration>& GoogleSignIn::SignIns() { return detail::Google().signIns; }
int GoogleSignIn::SignOuts() { return detail::Google().signOuts; }

void GoogleSignIn::SetConfiguration(GoogleSignInConfiguration configuration) {
    detail::Google().configuration = std::move(configuration);
}

GoogleSignInConfiguration* GoogleSignIn::Configuration() {
    auto& configuration = detail::Google().configuration;
    // Points into the shared state, so a change made through it applies to later sign-ins.
    return configuration ? &*configuration : nullptr;
}

GoogleSignIn& GoogleSignIn::DefaultInstance() {
    static GoogleSignIn instance;
    return instance;
}

std::shared_ptr<GoogleSignInTask> GoogleSignIn::SignIn() {
    detail::GoogleSignInState& state = detail::Google();
    if (!state.configuration) throw std::logic_error("Google sign-in needs a configuration first");
    state.signIns.push_back(*state.configuration);
    auto task = std::make_shared<GoogleSignInTask>();
    // A copy, so clearing the token below leaves the script intact for the next sign-in.
    Outcome outcome = state.script.outcome;
    if (auto* user = std::get_if<GoogleSignInUser>(&outcome);
        user != nullptr && !state.configuration->requestIdToken) {
        user->idToken.clear();
    }
    // A delay below one counts as one: started in frame 10 with delay 0, the sign-in ends in frame
    // 11.
    const int endFrame = engine::Time::frameCount() + std::max(state.script.delayFrames, 1);
    state.running.push_back({endFrame, task, std::move(outcome)});
    return task;
}

void GoogleSignIn::SignOut() { ++detail::Google().signOuts; }

}  // namespace services
