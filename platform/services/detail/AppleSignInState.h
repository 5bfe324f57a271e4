#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/AppleSignInClient.h"

namespace services::detail {

// The Apple sign-in stand-in of one engine: its scripted answers, a pending
// revocation and the requests it received.
struct AppleSignInState {
    AppleSignInClient::Script script;
    std::optional<std::string> revocation;
    std::vector<std::string> requests;
};

AppleSignInState& Apple();

}  // namespace services::detail
