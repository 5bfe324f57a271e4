#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/services/GoogleSignIn.h"

namespace services::detail {

// The Google sign-in stand-in of one engine: its configuration, its scripted
// answers, and the tasks and continuations that a pump of the engine ends and
// runs, frame by frame.
struct GoogleSignInState {
    GoogleSignInState();

    struct Running {
        int endFrame;
        std::shared_ptr<GoogleSignInTask> task;
        GoogleSignIn::Outcome outcome;
    };
    struct Scheduled {
        int earliestFrame;
        std::shared_ptr<GoogleSignInTask> task;
        GoogleSignInTask::Continuation continuation;
    };

    // Ends the tasks that are due, then runs the continuations of ended tasks.
    void Pump();

    std::optional<GoogleSignInConfiguration> configuration;
    GoogleSignIn::Script script;
    std::vector<GoogleSignInConfiguration> signIns;
    int signOuts = 0;
    std::vector<Running> running;
    std::vector<Scheduled> scheduled;
};

GoogleSignInState& Google();

}  // namespace services::detail
