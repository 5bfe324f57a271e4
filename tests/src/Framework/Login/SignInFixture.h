#pragma once

#include <string>

#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace login_test {

// The sign-in globals with the content's workers, player preferences in a
// folder of their own, and script callbacks that note what they receive:
// onSuccess notes "success" and its table with sorted keys, onError "error"
// and its message, each with whether it ran in a worker.
class SignInFixture : public testing_support::ShellEngine {
protected:
    SignInFixture();

    // What the callbacks noted since the last call, one line each.
    std::string TakeReports();
    void Tick(int frames = 1) { Frames(frames, 0.1f); }
    // Whether a log entry holds `text`.
    bool LogHolds(const std::string& text) const;

    testing_support::TemporaryFolder folder;
};

}  // namespace login_test
