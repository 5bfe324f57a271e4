#pragma once

#include <string>

namespace services {

// How the Google sign-in client signs in.
struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestIdToken = false;
    bool useGameSignIn = false;
};

}  // namespace services
