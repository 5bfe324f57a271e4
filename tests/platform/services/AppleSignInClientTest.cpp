/*
 * Checks a sign-in client whose replies are scripted through the static Answers and whose calls
 * are logged in Requests. A request does not run its callbacks itself; they run from Update once
 * the engine has reached a later frame. The tests therefore step engine and client together with
 * Frame and compare the `seen` list, which holds the callbacks in the order they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/services/AppleSignInClient.h"

namespace {

using services::AppleAuthorizationError;
using services::AppleAuthorizationErrorCode;
using services::AppleCredential;
using services::AppleCredentialState;
using services::AppleSignInClient;

// A client updated once per frame, as the sign-in flow updates it; what its
// callbacks saw, in order.
class AppleSignInClientTest : public ::testing::Test {
protected:
    void Frame() {
        // The tick must come first: Update would otherwise still run in the frame of the request
        // and deliver nothing.
        engine.Tick(0.1f);
        client.Update();
    }
    AppleSignInClient::CredentialCallback OnCredential() {
        return [this](const AppleCredential& credential) {
            seen.push_back("credential " + credential.user + " state " + credential.state.value_or("none"));
        };
    }
    AppleSignInClient::ErrorCallback OnError() {
        return [this](const AppleAuthorizationError& error) {
            seen.push_back("error " + std::to_string(static_cast<int>(error.code)) + " " + error.text);
        };
    }

    // Declared before the client, so it is constructed first and destroyed last.
    engine::Engine engine;
    AppleSignInClient client;
    std::vector<std::string> seen;
};

TEST_F(AppleSignInClientTest, AnswersArriveFromALaterFramesUpdateAsScripted) {
    AppleSignInClient::Answers().credentialState = AppleCredentialState::Revoked;
    AppleSignInClient::Answers().quickLogin =
        AppleAuthorizationError{AppleAuthorizationErrorCode::Failed, "no"};
    AppleCredential credential;
    // No state is set here, so the "s1" expected below must come from the login request.
    credential.user = "u1";
    AppleSignInClient::Answers().login = credential;

    client.GetCredentialState(
        "u0",
        [this](AppleCredentialState state) {
            seen.push_back("state " + std::to_string(static_cast<int>(state)));
        },
        OnError());
    client.QuickLogin(OnCredential(), OnError());
    client.LoginWithAppleId(AppleSignInClient::kIncludeFullName | AppleSignInClient::kIncludeEmail, "s1",
                            OnCredential(), OnError());
    // Updates without a tick, which keeps the client in the frame of the requests.
    client.Update();
    EXPECT_TRUE(seen.empty()) << "answered in the frame of the request";
    Frame();
    // All three answers arrive in one update, in the order of the requests.
    EXPECT_EQ(seen, (std::vector<std::string>{"state 0", "error 1004 no", "credential u1 state s1"}));
    // The 3 in "login 3" is the value of both option flags combined.
    EXPECT_EQ(AppleSignInClient::Requests(),
              (std::vector<std::string>{"credential state u0", "quick login", "login 3"}));
}

TEST_F(AppleSignInClientTest, UnscriptedTheDeviceHasNoSignInAndLoginsAreCanceled) {
    EXPECT_FALSE(AppleSignInClient::IsCurrentPlatformSupported());
    AppleSignInClient::Answers().supported = true;
    EXPECT_TRUE(AppleSignInClient::IsCurrentPlatformSupported());
    client.QuickLogin(OnCredential(), OnError());
    // Reporting the platform as supported does not script a login, so both requests end with code
    // 1001.
    client.LoginWithAppleId(0, std::nullopt, OnCredential(), OnError());
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>(2, "error 1001 The user canceled the sign-in.")));
}

TEST_F(AppleSignInClientTest, ADelayHoldsTheAnswerAndARequestMadeByACallbackWaitsForItsOwnFrame) {
    AppleSignInClient::Answers().delayFrames = 3;
    // This callback runs inside Update and makes a new request there, so the client must cope with
    // requests added during delivery.
    client.QuickLogin(OnCredential(), [this](const AppleAuthorizationError&) {
        seen.push_back("quick login failed");
        client.QuickLogin(OnCredential(),
                          [this](const AppleAuthorizationError&) { seen.push_back("again"); });
    });
    Frame();
    Frame();
    EXPECT_TRUE(seen.empty());
    // With a delay of 3, two frames bring nothing and the third delivers. The request made then
    // has its own delay and is answered by the sixth frame.
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"quick login failed"});
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"quick login failed", "again"}));
}

TEST_F(AppleSignInClientTest, ARevocationReachesTheNextUpdateWithACallbackOnce) {
    AppleSignInClient::RevokeCredentials("gone");
    Frame();  // no callback yet: it waits
    client.SetCredentialsRevokedCallback(
        [this](const std::string& text) { seen.push_back("revoked " + text); });
    Frame();
    // A second frame shows that the revocation is not reported again.
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"revoked gone"});
}

}  // namespace
