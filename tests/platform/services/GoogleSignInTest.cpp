/*
 * Plays sign-ins against scripted outcomes on a live engine. SignIn returns a task that stays
 * pending until the engine has ticked for the scripted number of frames; it then succeeds, faults
 * or is canceled and runs its continuation. The script, the configuration and the records of
 * sign-ins and sign-outs are reached through static members, so a test sets its answers before it
 * signs in.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Time.h"
#include "platform/services/GoogleSignIn.h"

namespace {

using services::GoogleSignIn;
using services::GoogleSignInTask;

class GoogleSignInTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the configuration is set while the engine
    // already lives.
    GoogleSignInTest() { GoogleSignIn::SetConfiguration({"web-id", true, false}); }

    engine::Engine engine;
};

TEST_F(GoogleSignInTest, ATaskEndsAsScriptedOnALaterFrameAndItsContinuationRunsInThatFrame) {
    struct Case {
        GoogleSignIn::Outcome outcome;
        GoogleSignInTask::Status status;
    };
    const Case cases[] = {
        {services::GoogleSignInUser{"g1", "a@b.c", "Ann Bee", "Ann", "token"},
         GoogleSignInTask::Status::Succeeded},
        {services::GoogleSignInError{"outer", {"inner"}}, GoogleSignInTask::Status::Faulted},
        {services::GoogleSignInCanceled{}, GoogleSignInTask::Status::Canceled},
    };
    for (const Case& c : cases) {
        GoogleSignIn::Answers().outcome = c.outcome;
        // With a delay of 2, a sign-in made at frame n is still pending at n + 1 and ends at n +
        // 2.
        GoogleSignIn::Answers().delayFrames = 2;
        const auto task = GoogleSignIn::DefaultInstance().SignIn();
        std::vector<int> continuedAt;
        task->ContinueWith([&](const GoogleSignInTask& ended) {
            // The continuation receives the very task that SignIn returned, not a copy.
            EXPECT_EQ(&ended, task.get());
            continuedAt.push_back(engine::Time::frameCount());
        });
        const int start = engine::Time::frameCount();
        engine.Tick(0.1f);
        EXPECT_FALSE(task->IsCompleted());
        engine.Tick(0.1f);
        EXPECT_EQ(task->status(), c.status);
        EXPECT_EQ(continuedAt, std::vector<int>{start + 2});
        // One more frame shows that the continuation does not run again.
        engine.Tick(0.1f);
        EXPECT_EQ(continuedAt.size(), 1u);
    }
}

TEST_F(GoogleSignInTest, AContinuationOfAnEndedTaskWaitsForTheNextFrame) {
    // No outcome or delay is scripted here: the defaults cancel the task on the next frame.
    const auto task = GoogleSignIn::DefaultInstance().SignIn();
    engine.Tick(0.1f);
    ASSERT_TRUE(task->IsCanceled());
    bool continued = false;
    task->ContinueWith([&](const GoogleSignInTask&) { continued = true; });
    // A late continuation is not run from inside ContinueWith, so callers can rely on it coming
    // later even when the task has ended.
    EXPECT_FALSE(continued);
    engine.Tick(0.1f);
    EXPECT_TRUE(continued);
}

TEST_F(GoogleSignInTest, ResultAndErrorAreThereOnlyForTheirEnding) {
    GoogleSignIn::Answers().outcome = services::GoogleSignInError{"outer", {"first", "second"}};
    const auto faulted = GoogleSignIn::DefaultInstance().SignIn();
    engine.Tick(0.1f);
    EXPECT_EQ(faulted->Exception().innerMessages, (std::vector<std::string>{"first", "second"}));
    EXPECT_THROW(faulted->Result(), std::logic_error);
}

TEST_F(GoogleSignInTest, SignInsRecordTheirConfigurationAndGetAnIdTokenOnlyWhenItAsks) {
    GoogleSignIn::Answers().outcome = services::GoogleSignInUser{"g1", "", "", "", "token"};
    const auto withToken = GoogleSignIn::DefaultInstance().SignIn();
    // The first sign-in is still pending, yet it keeps its token and its record still says true:
    // what it asks for is settled when SignIn is called.
    GoogleSignIn::Configuration()->requestIdToken = false;
    const auto withoutToken = GoogleSignIn::DefaultInstance().SignIn();
    GoogleSignIn::DefaultInstance().SignOut();
    engine.Tick(0.1f);
    EXPECT_EQ(withToken->Result().idToken, "token");
    EXPECT_EQ(withoutToken->Result().idToken, "");
    ASSERT_EQ(GoogleSignIn::SignIns().size(), 2u);
    EXPECT_EQ(GoogleSignIn::SignIns()[0].webClientId, "web-id");
    EXPECT_TRUE(GoogleSignIn::SignIns()[0].requestIdToken);
    EXPECT_FALSE(GoogleSignIn::SignIns()[1].requestIdToken);
    EXPECT_EQ(GoogleSignIn::SignOuts(), 1);
}

// Uses no fixture, because the fixture's constructor would set a configuration. One set by an
// earlier test must not carry over either.
TEST(GoogleSignInWithoutConfiguration, RefusesToSignIn) {
    engine::Engine engine;
    EXPECT_EQ(GoogleSignIn::Configuration(), nullptr);
    EXPECT_THROW(GoogleSignIn::DefaultInstance().SignIn(), std::logic_error);
}

}  // namespace
