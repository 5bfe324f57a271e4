#pragma once

#include <string>

namespace services {

// The user a Google sign-in signed in.
struct GoogleSignInUser {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string givenName;
    std::string idToken;  // when the configuration requested one
};

}  // namespace services
