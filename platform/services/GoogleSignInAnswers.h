#pragma once

#include <variant>
#include <vector>

#include "platform/services/GoogleSignInConfiguration.h"
#include "platform/services/GoogleSignInError.h"
#include "platform/services/GoogleSignInUser.h"

namespace services {

// A sign-in that the user cancels.
struct GoogleSignInCanceled {};

// What the Google sign-in stand-in answers, scripted by the desktop host and by
// tests. It lives with the engine; the outcome stays until it is replaced.
class GoogleSignInAnswers {
public:
    using Outcome = std::variant<GoogleSignInUser, GoogleSignInError, GoogleSignInCanceled>;

    // How each sign-in ends; cancelled unless set.
    static void SetOutcome(Outcome outcome);
    // Frames from a sign-in's start to its end; at least (and unless set) one.
    static void SetDelayFrames(int frames);

    // The configuration each sign-in started with, in order.
    static const std::vector<GoogleSignInConfiguration>& SignIns();
    static int SignOuts();
};

}  // namespace services
