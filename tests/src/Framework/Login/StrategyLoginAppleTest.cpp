/*
 * Runs Sign in with Apple from a Lua call down to AppleSignInClient, whose answers each test sets
 * beforehand. With a stored user the flow first asks for its credential state; without one it
 * tries the quick login, and the full login follows when either leads nowhere. Client answers
 * arrive on later frames, so Tick has to run between the call and TakeReports. The results are
 * checked through the reports, the stored "AppleUserId", the client's request list and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Login/StrategyLoginApple.h"
#include "SignInFixture.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/PlayerPrefs.h"
#include "platform/services/AppleSignInClient.h"

namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using services::AppleAuthorizationError;
using services::AppleAuthorizationErrorCode;
using services::AppleCredential;
using services::AppleCredentialState;
using services::AppleSignInClient;

constexpr const char* kSignIn = "SignInWithApple(onSuccess, onError)";
constexpr const char* kSecondSignIn = "SignInWithApple(onSuccess2, onError2)";

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Fills the optional fields too, so the report made from it has every key the script can get from
// these tests.
AppleCredential FullCredential(const std::string& user = "apple-7") {
    AppleCredential credential;
    credential.user = user;
    credential.realUserStatus = services::AppleRealUserStatus::LikelyReal;
    credential.state = "st";
    credential.identityToken = Bytes("secret-token");
    credential.authorizationCode = Bytes("secret-code");
    credential.authorizedScopes = {"email", "name"};
    credential.email = "a@b.c";
    credential.fullName = services::PersonName{"Dr.", "Ann", "Q", "Bee", "Jr.", "Annie"};
    return credential;
}

// Keys come sorted. One name yields several forms: the long one runs from prefix to suffix, the
// medium one is "Ann Bee", the abbreviated one its initials and the sort form "Annie". The two
// scopes are joined by a comma and a space.
const std::string kFullTable =
    "success {authorization_code=secret-code email=a@b.c name=Ann Bee name_abbreviated=AB "
    "name_long=Dr. Ann Q Bee Jr. name_medium=Ann Bee name_sort=Annie scopes=email, name state=st "
    "status=LikelyReal token=secret-token user=apple-7}";

// It has a user like an Apple ID credential, so only its kind tells the two apart.
AppleCredential PasswordCredential() {
    AppleCredential credential;
    credential.kind = services::AppleCredentialKind::Password;
    credential.user = "keychain-user";
    return credential;
}

class StrategyLoginAppleTest : public login_test::SignInFixture {
protected:
    // Without support a call ends in an error before the client is asked, so the tests start with
    // it on and switch it off where needed.
    StrategyLoginAppleTest() { AppleSignInClient::Answers().supported = true; }

    // Asking HasKey first tells a forgotten user, "(none)", from a stored empty string.
    static std::string StoredId() {
        return PlayerPrefs::HasKey("AppleUserId") ? PlayerPrefs::GetString("AppleUserId") : "(none)";
    }
    // The line is logged when a client is set up, so the count shows whether sign-ins shared one.
    int Initializations() const {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.text == "Sign in with Apple initialized";
        return count;
    }
};

TEST_F(StrategyLoginAppleTest, SupportIsThePlatformsAnswer) {
    EXPECT_EQ(Run("return IsAppleLoginSupported()"), "true");
    // The platform is asked at each call; a remembered first answer would fail here.
    AppleSignInClient::Answers().supported = false;
    EXPECT_EQ(Run("return IsAppleLoginSupported()"), "false");
}

TEST_F(StrategyLoginAppleTest, AQuickLoginReportsTheFullCredentialOnALaterFrameAndStoresTheUser) {
    AppleSignInClient::Answers().quickLogin = FullCredential();
    Run(kSignIn);
    // Nothing may be reported inside the call itself; the report waits for the next frame.
    EXPECT_EQ(TakeReports(), "");
    Tick();
    EXPECT_EQ(TakeReports(), kFullTable);
    EXPECT_EQ(StoredId(), "apple-7");
    EXPECT_EQ(AppleSignInClient::Requests(), std::vector<std::string>{"quick login"});
    EXPECT_TRUE(LogHolds("Result credentials: True"));
    // Tokens and codes go to the script alone.
    EXPECT_FALSE(LogHolds("secret-token"));
    EXPECT_FALSE(LogHolds("secret-code"));
}

TEST_F(StrategyLoginAppleTest, ACredentialWithoutNameStateOrEMailLeavesThoseFieldsOut) {
    AppleCredential credential;
    // Only the user is set. Token, code, scopes and state still appear as empty strings and the
    // status as Unknown, while the e-mail and name keys are absent, which a script sees as nil.
    credential.user = "apple-8";
    AppleSignInClient::Answers().quickLogin = credential;
    Run(kSignIn);
    Tick();
    EXPECT_EQ(TakeReports(),
              "success {authorization_code= scopes= state= status=Unknown token= user=apple-8}");
}

TEST_F(StrategyLoginAppleTest, AFailedQuickLoginLeadsToTheFullLoginWithNameAndEMail) {
    AppleSignInClient::Answers().quickLogin =
        AppleAuthorizationError{AppleAuthorizationErrorCode::NotHandled, "no session"};
    AppleSignInClient::Answers().login = FullCredential();
    Run(kSignIn);
    // One frame brings the failure of the quick login, the next the answer to the full login that
    // it started.
    Tick(2);
    EXPECT_EQ(TakeReports(), kFullTable);
    EXPECT_EQ(AppleSignInClient::Requests(), (std::vector<std::string>{"quick login", "login 3"}));
    EXPECT_TRUE(LogHolds("Quick Login Failed NotHandled no session"));
    EXPECT_EQ(StoredId(), "apple-7");
}

TEST_F(StrategyLoginAppleTest, AFailedFullLoginReportsItsCodeByNameOrNumberAndTheFlowStaysReady) {
    struct Case {
        int code;
        std::string message;
    };
    // Codes 1000 to 1004 are reported by name; values without a name, such as 1005 and -7, appear
    // as plain numbers.
    const Case cases[] = {
        {1000, "Sign in with Apple failed Unknown why"},
        {1001, "Sign in with Apple failed Canceled why"},
        {1002, "Sign in with Apple failed InvalidResponse why"},
        {1003, "Sign in with Apple failed NotHandled why"},
        {1004, "Sign in with Apple failed Failed why"},
        {1005, "Sign in with Apple failed 1005 why"},
        {-7, "Sign in with Apple failed -7 why"},
    };
    for (const Case& c : cases) {
        // The quick login is left at its default answer, which also leads on to the full login.
        AppleSignInClient::Answers().login =
            AppleAuthorizationError{static_cast<AppleAuthorizationErrorCode>(c.code), "why"};
        Run(kSignIn);
        Tick(2);
        EXPECT_EQ(TakeReports(), "error " + c.message);
    }
    // Seven failed sign-ins set up one client: a failure keeps it ready for the next call, unlike
    // the short-cut of a stored user.
    EXPECT_EQ(Initializations(), 1);
    EXPECT_EQ(StoredId(), "(none)");
}

TEST_F(StrategyLoginAppleTest, AStoredUserStillAuthorizedIsTheShortCut) {
    PlayerPrefs::SetString("AppleUserId", "apple-1");
    // This answer alone ends the sign-in, so the report has just the user: no login ran that could
    // supply a name or token.
    AppleSignInClient::Answers().credentialState = AppleCredentialState::Authorized;
    Run(kSignIn);
    Tick();
    EXPECT_EQ(TakeReports(), "success {user=apple-1}");
    EXPECT_EQ(AppleSignInClient::Requests(), std::vector<std::string>{"credential state apple-1"});
    // The short-cut ends the flow: the next sign-in makes a new client.
    Run(kSignIn);
    EXPECT_EQ(Initializations(), 2);
}

TEST_F(StrategyLoginAppleTest, AStoredUserNoLongerAuthorizedIsForgottenAndTheFullLoginStoresTheNewOne) {
    for (const AppleCredentialState state :
         {AppleCredentialState::Revoked, AppleCredentialState::NotFound, AppleCredentialState::Transferred}) {
        // The round before left "apple-2" stored, so the old user is put back for each state.
        PlayerPrefs::SetString("AppleUserId", "apple-1");
        AppleSignInClient::Answers().credentialState = state;
        AppleSignInClient::Answers().login = FullCredential("apple-2");
        Run(kSignIn);
        Tick();
        // The first frame brings the state and removes the ID before the full login answers, so a
        // login that then failed would leave no outdated user behind.
        EXPECT_EQ(StoredId(), "(none)") << static_cast<int>(state);
        Tick();
        EXPECT_NE(TakeReports().find("user=apple-2"), std::string::npos);
        EXPECT_EQ(StoredId(), "apple-2");
    }
    // After a stored user is rejected the flow goes straight to the full login, with no quick
    // login in between.
    EXPECT_EQ(AppleSignInClient::Requests(),
              (std::vector<std::string>{"credential state apple-1", "login 3", "credential state apple-1",
                                        "login 3", "credential state apple-1", "login 3"}));
}

TEST_F(StrategyLoginAppleTest, AFailedCredentialStateQueryIsAWarningAndTheFullLoginFollows) {
    PlayerPrefs::SetString("AppleUserId", "apple-1");
    // The query itself fails here, which differs from a state that says no, yet the sign-in goes
    // on to the full login.
    AppleSignInClient::Answers().credentialState =
        AppleAuthorizationError{AppleAuthorizationErrorCode::Failed, "offline"};
    AppleSignInClient::Answers().login = FullCredential();
    Run(kSignIn);
    Tick(2);
    EXPECT_EQ(TakeReports(), kFullTable);
    const testing_support::LogEntry warning{LogLevel::Warning,
                                            "Error while trying to get credential state Failed offline"};
    // Comparing whole entries checks the level too, which LogHolds does not look at.
    EXPECT_NE(std::find(log.Entries().begin(), log.Entries().end(), warning), log.Entries().end());
}

TEST_F(StrategyLoginAppleTest, ACredentialOfAnotherKindIsNoAppleSignIn) {
    // From the quick login: the full login follows.
    AppleSignInClient::Answers().quickLogin = PasswordCredential();
    AppleSignInClient::Answers().login = FullCredential();
    Run(kSignIn);
    Tick(2);
    EXPECT_TRUE(LogHolds("Result credentials: False"));
    EXPECT_EQ(TakeReports(), kFullTable);
    // From the full login: an error, and nothing stored.
    PlayerPrefs::DeleteKey("AppleUserId");
    // The quick login has to fail so that the password credential comes from the full login. The
    // key was deleted above because the first sign-in stored "apple-7", which would send this one
    // to the credential state query.
    AppleSignInClient::Answers().quickLogin =
        AppleAuthorizationError{AppleAuthorizationErrorCode::Canceled, "x"};
    AppleSignInClient::Answers().login = PasswordCredential();
    Run(kSignIn);
    Tick(2);
    EXPECT_EQ(TakeReports(), "error Sign in with Apple failed: the credential is not an Apple ID");
    EXPECT_EQ(StoredId(), "(none)");
}

TEST_F(StrategyLoginAppleTest, ARevocationForgetsTheUserAndReportsRevoked) {
    PlayerPrefs::SetString("AppleUserId", "apple-1");
    // The delay keeps the client's own answer away during the one frame below, so the report can
    // only come from the revocation.
    AppleSignInClient::Answers().delayFrames = 5;
    Run(kSignIn);
    AppleSignInClient::RevokeCredentials("by the user");
    Tick();
    EXPECT_EQ(TakeReports(), "error revoked");
    EXPECT_EQ(StoredId(), "(none)");
    EXPECT_TRUE(LogHolds("Received revoked callback by the user"));
}

TEST_F(StrategyLoginAppleTest, ASecondCallBeforeTheReportTakesTheReport) {
    AppleSignInClient::Answers().quickLogin = FullCredential();
    Run(kSignIn);
    // No frame runs between the two calls, so the first has not reported yet when its callbacks
    // are replaced.
    Run(kSecondSignIn);
    Tick();
    // Each call asked the client; both answers go to the latest callbacks.
    EXPECT_EQ(TakeReports(), "second " + kFullTable + "\nsecond " + kFullTable);
}

TEST_F(StrategyLoginAppleTest, AReportThatSignsInAgainGetsAClientOfItsOwn) {
    AppleSignInClient::Answers().quickLogin = FullCredential();
    AppleSignInClient::Answers().credentialState = AppleCredentialState::Authorized;
    // The sign-in text looks up `onSuccess` when it runs, so it passes this new function, which
    // starts a second sign-in from inside the report.
    Run("function onSuccess() SignInWithApple(onSuccess2, onError2) end");
    Run(kSignIn);
    Tick(2);
    // The inner call finds "apple-7", so the user is stored before the callback runs. Its answer
    // on the second frame shows that the end of the outer flow did not take the inner one's client
    // away.
    EXPECT_EQ(TakeReports(), "second success {user=apple-7}");
}

TEST_F(StrategyLoginAppleTest, WithoutSignInWithAppleTheCallReportsAnError) {
    AppleSignInClient::Answers().supported = false;
    Run(kSignIn);
    // No Tick is needed: this error is reported during the call.
    EXPECT_EQ(TakeReports(), "error Sign in with Apple is not supported on this platform");
    EXPECT_TRUE(AppleSignInClient::Requests().empty());
    // Reports inside the call reach the script when a callback is missing.
    EXPECT_EQ(ErrorOf("SignInWithApple(onSuccess)"), "action (arg 1) should be function");
}

TEST_F(StrategyLoginAppleTest, TheEditorSignsInAFixedUserAtOnce) {
    engine::Application::SetEditor(true);
    // Support is off, yet the sign-in succeeds, so the editor's branch comes before the support
    // check.
    AppleSignInClient::Answers().supported = false;
    Run(kSignIn);
    EXPECT_EQ(TakeReports(), "success {email=apple.user@example.com name=Apple User user=apple_1324}");
    EXPECT_TRUE(AppleSignInClient::Requests().empty());
}

}  // namespace
