#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/AppleSignInAnswers.h"

namespace services::detail {

// The scripted answers of the Apple sign-in stand-in, one set per engine.
struct AppleSignInState {
    bool supported = false;
    AppleSignInAnswers::StateOutcome credentialState = AppleCredentialState::NotFound;
    AppleSignInAnswers::CredentialOutcome quickLogin =
        AppleAuthorizationError{AppleAuthorizationErrorCode::Canceled, "The user canceled the sign-in."};
    AppleSignInAnswers::CredentialOutcome login =
        AppleAuthorizationError{AppleAuthorizationErrorCode::Canceled, "The user canceled the sign-in."};
    int delayFrames = 1;
    std::optional<std::string> revocation;
    std::vector<std::string> requests;
};

AppleSignInState& Apple();

}  // namespace services::detail
