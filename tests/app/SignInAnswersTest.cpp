/*
 * Applies answers files with a "signIn" section and reads the result from the static answers of
 * the Apple and Google clients. Several of these answers are variants, so one JSON field can hold
 * an error object, a data object or a plain name, and the tests check which alternative was
 * chosen. The first test applies three files in a row to show what a later file replaces and what
 * it leaves; the second checks that messages give the path of nested names.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/ServiceAnswers.h"
#include "platform/engine/frame/Engine.h"
#include "platform/services/AppleSignInClient.h"
#include "platform/services/GoogleSignIn.h"
#include "support/TemporaryFolder.h"

namespace {

using services::AppleSignInClient;
using services::GoogleSignIn;

class SignInAnswersTest : public ::testing::Test {
protected:
    // The message Apply throws for a file of `text`; "applied" when none.
    std::string Apply(const std::string& text) {
        // Written outside the try, so a failure to write the file is not taken for a message from
        // Apply.
        const auto file = folder.Write("answers.json", text);
        try {
            ServiceAnswers::Apply(file);
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // The path depends on the temporary folder, so only the text after it is returned for
            // comparison.
            const std::string where = "Answers file " + file.string() + ": ";
            return message.starts_with(where) ? message.substr(where.size()) : message;
        }
        return "applied";
    }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
};

TEST_F(SignInAnswersTest, TheSectionScriptsBothClients) {
    ASSERT_EQ(Apply(R"({ "signIn": {
        "apple": { "supported": true, "credentialState": { "error": 1004, "text": "offline" },
                   "quickLogin": { "error": 1234, "text": "odd" },
                   "login": { "kind": "AppleId", "user": "a-1", "status": "LikelyReal", "token": "t",
                              "authorizationCode": "c", "scopes": ["email"], "email": "a@b.c",
                              "fullName": { "givenName": "Ann", "familyName": "Bee" } },
                   "delayFrames": 3, "revoke": "gone" },
        "google": { "outcome": { "error": "outer", "inner": ["DEVELOPER_ERROR"] }, "delayFrames": 2 } } })"),
              "applied");
    // Refers to the client's own answers, so the checks after the second Apply read the new values
    // through it.
    const AppleSignInClient::Script& apple = AppleSignInClient::Answers();
    EXPECT_TRUE(apple.supported);
    // std::get throws when the variant holds another alternative, so this checks the kind of
    // answer as well as its text.
    EXPECT_EQ(std::get<services::AppleAuthorizationError>(apple.credentialState).text, "offline");
    // Compared as an integer, to show that the number in the file comes through unchanged.
    EXPECT_EQ(static_cast<int>(std::get<services::AppleAuthorizationError>(apple.quickLogin).code), 1234);
    const auto& credential = std::get<services::AppleCredential>(apple.login);
    EXPECT_EQ(credential.user, "a-1");
    EXPECT_EQ(credential.realUserStatus, services::AppleRealUserStatus::LikelyReal);
    // The token is a range of bytes, so a string is built from it for the comparison.
    EXPECT_EQ(std::string(credential.identityToken.begin(), credential.identityToken.end()), "t");
    // The file gives no "state", so the field must stay unset.
    EXPECT_FALSE(credential.state);
    ASSERT_TRUE(credential.fullName);
    EXPECT_EQ(credential.fullName->Formatted(services::PersonNameStyle::Default), "Ann Bee");
    EXPECT_EQ(apple.delayFrames, 3);
    AppleSignInClient client;
    std::string revoked;
    // The "revoke" text is not read from the answers but through a client: the callback must have
    // received it by the end of one Update.
    client.SetCredentialsRevokedCallback([&](const std::string& text) { revoked = text; });
    client.Update();
    EXPECT_EQ(revoked, "gone");
    // "inner" becomes the list of inner messages; `at` throws if the list is empty.
    EXPECT_EQ(std::get<services::GoogleSignInError>(GoogleSignIn::Answers().outcome).innerMessages.at(0),
              "DEVELOPER_ERROR");
    EXPECT_EQ(GoogleSignIn::Answers().delayFrames, 2);

    // Both variants change their alternative here: the Apple state goes from an error object to a
    // plain name, and the Google outcome from an error to a user.
    ASSERT_EQ(Apply(R"({ "signIn": { "apple": { "credentialState": "Transferred" },
                                     "google": { "outcome": { "userId": "g-1", "givenName": "Ann" } } } })"),
              "applied");
    EXPECT_EQ(std::get<services::AppleCredentialState>(apple.credentialState),
              services::AppleCredentialState::Transferred);
    // The second file does not mention the delay, so the 3 from the first one stays.
    EXPECT_EQ(apple.delayFrames, 3);
    EXPECT_EQ(std::get<services::GoogleSignInUser>(GoogleSignIn::Answers().outcome).givenName, "Ann");
    ASSERT_EQ(Apply(R"({ "signIn": { "google": { "outcome": "Canceled" } } })"), "applied");
    // This outcome is chosen by a plain string, and the test checks only which alternative is
    // held.
    EXPECT_TRUE(std::holds_alternative<services::GoogleSignInCanceled>(GoogleSignIn::Answers().outcome));
}

TEST_F(SignInAnswersTest, MistakesNameTheClientAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message lists the names down to the fault. In the second case "error" makes the login
    // an error object, so "user", which is accepted in a credential, is an unknown field there.
    // "Cancelled" differs from the accepted "Canceled" by one letter, so names must match exactly.
    const Case cases[] = {
        {R"({ "signIn": { "apel": {} } })", "\"signIn\": no field \"apel\""},
        {R"({ "signIn": { "apple": { "login": { "error": 1001, "user": "x" } } } })",
         "\"signIn\": \"apple\": \"login\": no field \"user\""},
        {R"({ "signIn": { "apple": { "login": { "status": "Real" } } } })",
         "\"signIn\": \"apple\": \"login\": \"status\" is one of Unsupported, Unknown, LikelyReal"},
        {R"({ "signIn": { "apple": { "credentialState": "Gone" } } })",
         "\"signIn\": \"apple\": \"credentialState\" is one of Revoked, Authorized, NotFound, Transferred"},
        {R"({ "signIn": { "google": { "outcome": "Cancelled" } } })",
         "\"signIn\": \"google\": \"outcome\" is one of Canceled"},
        {R"({ "signIn": { "google": { "outcome": { "error": 5 } } } })",
         "\"signIn\": \"google\": \"outcome\": \"error\" has the wrong type"},
    };
    // The JSON text identifies the failing case, as all of them are compared on this line.
    for (const Case& c : cases) EXPECT_EQ(Apply(c.text), c.message) << c.text;
}

}  // namespace
