/*
 * Runs Sign in with Google from a Lua call down to GoogleSignIn, whose outcome each test sets
 * beforehand. A stored "GoogleUserId" is reported at once without the client. Otherwise a call
 * starts a sign-in task, or joins the one still running, and the result goes once to the latest
 * callbacks on a later frame. A success also stores the user's ID, which later calls then take as
 * their short-cut.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/Config.h"
#include "Framework/Login/StrategyLoginGoogle.h"
#include "SignInFixture.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/PlayerPrefs.h"
#include "platform/services/GoogleSignIn.h"

namespace {

using engine::PlayerPrefs;
using services::GoogleSignIn;
using services::GoogleSignInCanceled;
using services::GoogleSignInError;
using services::GoogleSignInUser;

constexpr const char* kSignIn = "SignInWithGoogle(onSuccess, onError)";
constexpr const char* kSecondSignIn = "SignInWithGoogle(onSuccess2, onError2)";
// The ID token of the outcome is not among the reported keys.
const std::string kUserTable = "success {email=ann@b.c first_name=Ann name=Ann Bee user=g-1}";

class StrategyLoginGoogleTest : public login_test::SignInFixture {
protected:
    StrategyLoginGoogleTest() {
        // The identifier must be set before a call, or the sign-in ends in an error. It is a
        // static setting, so the destructor clears it for the tests that follow.
        Config::GoogleWebClientId = "web-client";
        GoogleSignIn::Answers().outcome =
            GoogleSignInUser{"g-1", "ann@b.c", "Ann Bee", "Ann", "secret-id-token"};
    }
    ~StrategyLoginGoogleTest() override { Config::GoogleWebClientId.clear(); }

    static std::string StoredId() {
        return PlayerPrefs::HasKey("GoogleUserId") ? PlayerPrefs::GetString("GoogleUserId") : "(none)";
    }
    static std::size_t SignIns() { return GoogleSignIn::SignIns().size(); }
};

TEST_F(StrategyLoginGoogleTest, ASignInReportsTheUserOnALaterFrameAndStoresIt) {
    Run(kSignIn);
    EXPECT_EQ(TakeReports(), "");
    Tick();
    EXPECT_EQ(TakeReports(), kUserTable);
    EXPECT_EQ(StoredId(), "g-1");
    ASSERT_EQ(SignIns(), 1u);
    const auto& configuration = GoogleSignIn::SignIns()[0];
    EXPECT_EQ(configuration.webClientId, "web-client");
    EXPECT_TRUE(configuration.requestIdToken);
    EXPECT_FALSE(configuration.useGameSignIn);
    // The exact list also fixes the order: the user is stored before the script is called, so a
    // callback can already rely on it.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Google login task finished!!!", "Google login Success!",
                                                     "Setting player prefs token...",
                                                     "Google login calling Lua world..."}));
    EXPECT_FALSE(LogHolds("secret-id-token"));
    // Further frames must not deliver the finished task a second time.
    Tick(3);
    EXPECT_EQ(TakeReports(), "");
}

TEST_F(StrategyLoginGoogleTest, AFaultedSignInReportsTheFirstInnerErrorOrItsOwnMessage) {
    struct Case {
        GoogleSignInError error;
        std::string report;
    };
    // With inner errors the first one is reported and both the outer text and "later" are dropped;
    // without them the outer message is used.
    const Case cases[] = {
        {{"One or more errors occurred.", {"DEVELOPER_ERROR", "later"}}, "error DEVELOPER_ERROR"},
        {{"Network unreachable", {}}, "error Network unreachable"},
    };
    for (const Case& c : cases) {
        // The failed round before stored no user, so each round reaches the client again.
        GoogleSignIn::Answers().outcome = c.error;
        Run(kSignIn);
        Tick(3);
        EXPECT_EQ(TakeReports(), c.report);
    }
    EXPECT_TRUE(LogHolds("Google login was faulted"));
    EXPECT_EQ(StoredId(), "(none)");
}

TEST_F(StrategyLoginGoogleTest, ACancelledSignInIsReportedOnceAndAgainAfterTheNextCancel) {
    GoogleSignIn::Answers().outcome = GoogleSignInCanceled{};
    Run(kSignIn);
    // More frames than the answer needs: a cancel that was reported on each frame would show up as
    // several lines.
    Tick(4);
    EXPECT_EQ(TakeReports(), "error user_cancelled");
    EXPECT_TRUE(LogHolds("Google login was cancelled by the user"));
    // The mark that the cancel was reported must not outlast its sign-in, or this second one would
    // stay silent.
    Run(kSignIn);
    Tick(4);
    EXPECT_EQ(TakeReports(), "error user_cancelled");
    EXPECT_EQ(SignIns(), 2u);
}

TEST_F(StrategyLoginGoogleTest, AStoredUserIsTheShortCutAtOnce) {
    PlayerPrefs::SetString("GoogleUserId", "g-9");
    Run(kSignIn);
    // No Tick has run, so the stored user is reported inside the call, unlike the Apple flow,
    // which asks the client first.
    EXPECT_EQ(TakeReports(), "success {user=g-9}");
    EXPECT_EQ(SignIns(), 0u);
    // The callbacks are required even though the stored user would need no client.
    EXPECT_EQ(ErrorOf("SignInWithGoogle()"), "action (arg 1) should be function");
}

TEST_F(StrategyLoginGoogleTest, AnEmptyStoredUserIsForgottenAndTheClientSignsIn) {
    PlayerPrefs::SetString("GoogleUserId", "");
    Run(kSignIn);
    EXPECT_EQ(TakeReports(), "");
    // The empty ID is removed during the call, before the client has answered.
    EXPECT_EQ(StoredId(), "(none)");
    Tick();
    EXPECT_EQ(TakeReports(), kUserTable);
}

TEST_F(StrategyLoginGoogleTest, ACallWhileASignInRunsStartsNoOtherAndTheLatestCallbacksGetTheReportOnce) {
    // The delay keeps the first task running when the second call comes a frame later. That call
    // only swaps the callbacks; the Apple flow would ask its client again.
    GoogleSignIn::Answers().delayFrames = 3;
    Run(kSignIn);
    Tick();
    Run(kSecondSignIn);
    Tick(5);
    EXPECT_EQ(TakeReports(), "second " + kUserTable);
    EXPECT_EQ(SignIns(), 1u);
}

TEST_F(StrategyLoginGoogleTest, AfterASuccessANewSignInWithoutStoredUserWaitsForItsOwnTask) {
    Run(kSignIn);
    Tick();
    TakeReports();
    // Without this the call below would report "g-1" from the store and start no task.
    PlayerPrefs::DeleteKey("GoogleUserId");
    GoogleSignIn::Answers().outcome = GoogleSignInUser{"g-2", "", "Bo", "Bo", ""};
    GoogleSignIn::Answers().delayFrames = 2;
    Run(kSignIn);
    Tick();
    // Had the finished first task been used again, its user would be reported on this frame; the
    // new task needs two.
    EXPECT_EQ(TakeReports(), "");
    Tick();
    // An empty e-mail stays in the table as an empty string.
    EXPECT_EQ(TakeReports(), "success {email= first_name=Bo name=Bo user=g-2}");
    EXPECT_EQ(SignIns(), 2u);
}

TEST_F(StrategyLoginGoogleTest, WithoutAWebClientIdentifierTheCallReportsAnError) {
    Config::GoogleWebClientId.clear();
    Run(kSignIn);
    // The check runs inside the call and before the client is asked, so no frame is needed.
    EXPECT_EQ(TakeReports(), "error Sign in with Google failed: Config.GoogleWebClientId is empty");
    EXPECT_EQ(SignIns(), 0u);
}

TEST_F(StrategyLoginGoogleTest, TheEditorSignsInAFixedUserAtOnce) {
    engine::Application::SetEditor(true);
    Run(kSignIn);
    // The fixed user is reported during the call, and the client is not involved.
    EXPECT_EQ(TakeReports(), "success {email=google.user@example.com name=Google User user=Google_1234}");
    EXPECT_EQ(SignIns(), 0u);
}

TEST_F(StrategyLoginGoogleTest, SignOutSignsTheClientOut) {
    OrvexGames::StrategyLoginGoogle::SignOut();
    EXPECT_EQ(GoogleSignIn::SignOuts(), 1);
}

}  // namespace
