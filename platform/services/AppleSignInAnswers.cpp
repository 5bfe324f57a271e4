/*
 * Gives scripts and tests access to the sign-in state that detail::Apple() returns; nothing is
 * stored in the class itself.
 */
#include "platform/services/AppleSignInAnswers.h"

#include <algorithm>

#include "platform/services/detail/AppleSignInState.h"

namespace services {

bool AppleSignInAnswers::Supported() { return detail::Apple().supported; }
void AppleSignInAnswers::SetSupported(bool supported) { detail::Apple().supported = supported; }
void AppleSignInAnswers::SetCredentialState(StateOutcome outcome) {
    detail::Apple().credentialState = std::move(outcome);
}
void AppleSignInAnswers::SetQuickLogin(CredentialOutcome outcome) { detail::Apple().quickLogin = std::move(outcome); }
void AppleSignInAnswers::SetLogin(CredentialOutcome outcome) { detail::Apple().login = std::move(outcome); }
// Zero and negative delays are raised to one: -3 is stored as 1, while 5 stays 5.
void AppleSignInAnswers::SetDelayFrames(int frames) { detail::Apple().delayFrames = std::max(frames, 1); }
// A second call before the first is reported replaces its text.
void AppleSignInAnswers::RevokeCredentials(std::string text) { detail::Apple().revocation = std::move(text); }
const std::vector<std::string>& AppleSignInAnswers::Requests() { return detail::Apple().requests; }

}  // namespace services
