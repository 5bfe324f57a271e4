#pragma once

#include <memory>
#include <optional>

#include "platform/services/GoogleSignInConfiguration.h"
#include "platform/services/GoogleSignInTask.h"

namespace services {

// The Google sign-in client, headless: what its sign-ins give is scripted
// (GoogleSignInAnswers).
class GoogleSignIn {
public:
    // The configuration of the default instance; a later one replaces it.
    static void SetConfiguration(GoogleSignInConfiguration configuration);
    // The current configuration; nullptr until one is set.
    static GoogleSignInConfiguration* Configuration();
    static GoogleSignIn& DefaultInstance();

    // Starts a sign-in with the current configuration; throws std::logic_error
    // when there is none.
    std::shared_ptr<GoogleSignInTask> SignIn();
    void SignOut();
};

}  // namespace services
