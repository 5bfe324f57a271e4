#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/services/GoogleSignInConfiguration.h"
#include "platform/services/GoogleSignInTask.h"

namespace services {

// A sign-in that the user cancels.
struct GoogleSignInCanceled {};

// The Google sign-in client, headless: how its sign-ins end is scripted
// through Answers() for the live engine.
class GoogleSignIn {
public:
    using Outcome = std::variant<GoogleSignInUser, GoogleSignInError, GoogleSignInCanceled>;
    struct Script {
        Outcome outcome = GoogleSignInCanceled{};
        // Frames from a sign-in's start to its end; at least one.
        int delayFrames = 1;
    };
    static Script& Answers();
    // The configuration each sign-in started with, in order.
    static const std::vector<GoogleSignInConfiguration>& SignIns();
    static int SignOuts();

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
