#include "platform/services/GoogleSignIn.h"

#include <stdexcept>
#include <variant>

#include "platform/engine/frame/Time.h"
#include "platform/services/detail/GoogleSignInState.h"

namespace services {

void GoogleSignIn::SetConfiguration(GoogleSignInConfiguration configuration) {
    detail::Google().configuration = std::move(configuration);
}

GoogleSignInConfiguration* GoogleSignIn::Configuration() {
    auto& configuration = detail::Google().configuration;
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
    GoogleSignInAnswers::Outcome outcome = state.outcome;
    if (auto* user = std::get_if<GoogleSignInUser>(&outcome); user != nullptr && !state.configuration->requestIdToken) {
        user->idToken.clear();
    }
    state.running.push_back({engine::Time::frameCount() + state.delayFrames, task, std::move(outcome)});
    return task;
}

void GoogleSignIn::SignOut() { ++detail::Google().signOuts; }

}  // namespace services
