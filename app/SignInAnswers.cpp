// "signIn": {
//   "apple": { "supported": bool, "credentialState": name or error, "quickLogin": credential or error,
//              "login": credential or error, "delayFrames": n, "revoke": text },
//   "google": { "outcome": "Canceled" or user or { "error": message, "inner": [message, ...] },
//               "delayFrames": n } }
// An Apple error is { "error": code, "text": text }; an Apple credential is { "kind": "AppleId" |
// "Password", "user", "status": "Unsupported" | "Unknown" | "LikelyReal", "state", "token",
// "authorizationCode", "scopes": [scope, ...], "email", "fullName": { "namePrefix", "givenName",
// "middleName", "familyName", "nameSuffix", "nickname" } }; a Google user is { "userId", "email",
// "displayName", "givenName", "idToken" }.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/AppleSignInClient.h"
#include "platform/services/GoogleSignIn.h"

namespace answers {

namespace {

using services::AppleAuthorizationError;
using services::AppleAuthorizationErrorCode;
using services::AppleCredential;
using services::AppleSignInClient;
using services::GoogleSignIn;

// Reads the object at `key` with `read`, naming the key in what goes wrong.
void ReadObject(AnswerSection& section, const char* key, const std::function<void(AnswerSection&)>& read) {
    // An absent key and a null both leave this empty, and then `read` is not called at all.
    std::optional<nlohmann::json> json;
    section.Read(key, json);
    if (!json) return;
    try {
        // The nested object has its own record of the fields asked for, so Finish checks it apart
        // from the outer section. Since each level adds its key, messages grow into a path such as
        // "apple": "login": "kind" is one of AppleId, Password.
        AnswerSection inner(*json);
        read(inner);
        inner.Finish();
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(std::string("\"") + key + "\": " + error.what());
    }
}

// Copies the text byte for byte, without decoding it.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

AppleAuthorizationError AppleError(AnswerSection& section) {
    int code = 0;
    AppleAuthorizationError error;
    section.Read("error", code);
    section.Read("text", error.text);
    // The file gives the code as a number, which is cast without a lookup among the enumerators.
    // An object without "error" ends up with code 0.
    error.code = static_cast<AppleAuthorizationErrorCode>(code);
    return error;
}

// Starts from a fresh credential, so fields left out have that type's defaults and not the values
// of an earlier answer.
AppleCredential Credential(AnswerSection& section) {
    AppleCredential credential;
    section.ReadName("kind", credential.kind,
                     {{"AppleId", services::AppleCredentialKind::AppleId},
                      {"Password", services::AppleCredentialKind::Password}});
    section.Read("user", credential.user);
    section.ReadName("status", credential.realUserStatus,
                     {{"Unsupported", services::AppleRealUserStatus::Unsupported},
                      {"Unknown", services::AppleRealUserStatus::Unknown},
                      {"LikelyReal", services::AppleRealUserStatus::LikelyReal}});
    section.Read("state", credential.state);
    std::string token;
    std::string code;
    section.Read("token", token);
    section.Read("authorizationCode", code);
    credential.identityToken = Bytes(token);
    credential.authorizationCode = Bytes(code);
    section.Read("scopes", credential.authorizedScopes);
    section.Read("email", credential.email);
    // The name is created inside the callback, so it exists only when the file has an object here:
    // absent or null leaves fullName empty, while {} gives a name with default parts.
    ReadObject(section, "fullName", [&](AnswerSection& name) {
        services::PersonName& parts = credential.fullName.emplace();
        name.Read("namePrefix", parts.namePrefix);
        name.Read("givenName", parts.givenName);
        name.Read("middleName", parts.middleName);
        name.Read("familyName", parts.familyName);
        name.Read("nameSuffix", parts.nameSuffix);
        name.Read("nickname", parts.nickname);
    });
    return credential;
}

// An error when the object has "error", else a credential.
void ReadLogin(AnswerSection& section, const char* key, AppleSignInClient::CredentialOutcome& into) {
    // "error" is read here to choose the form and again by AppleError for its number; asking twice
    // is harmless because the keys are kept in a set. In the error form, a credential field such
    // as "user" is refused, since nothing asks for it. Without the key, `into` stays as it was.
    ReadObject(section, key, [&](AnswerSection& outcome) {
        std::optional<nlohmann::json> error;
        outcome.Read("error", error);
        if (error) {
            into = AppleError(outcome);
        } else {
            into = Credential(outcome);
        }
    });
}

void ReadApple(AnswerSection& section) {
    AppleSignInClient::Script& script = AppleSignInClient::Answers();
    section.Read("supported", script.supported);
    // Kept as raw JSON because the field has two forms: an object is an error and is read again
    // through ReadObject, and anything else must be one of the four names.
    std::optional<nlohmann::json> state;
    section.Read("credentialState", state);
    if (state && state->is_object()) {
        ReadObject(section, "credentialState",
                   [&](AnswerSection& error) { script.credentialState = AppleError(error); });
    } else if (state) {
        script.credentialState = AnswerSection::Named<services::AppleCredentialState>(
            "credentialState", *state,
            {{"Revoked", services::AppleCredentialState::Revoked},
             {"Authorized", services::AppleCredentialState::Authorized},
             {"NotFound", services::AppleCredentialState::NotFound},
             {"Transferred", services::AppleCredentialState::Transferred}});
    }
    ReadLogin(section, "quickLogin", script.quickLogin);
    ReadLogin(section, "login", script.login);
    section.Read("delayFrames", script.delayFrames);
    std::optional<std::string> revocation;
    section.Read("revoke", revocation);
    // Unlike the other fields this is an action, not a stored answer: it runs while the file is
    // being read, after the rest of the Apple script has been filled in.
    if (revocation) AppleSignInClient::RevokeCredentials(*revocation);
}

void ReadGoogle(AnswerSection& section) {
    GoogleSignIn::Script& script = GoogleSignIn::Answers();
    std::optional<nlohmann::json> outcome;
    section.Read("outcome", outcome);
    if (outcome && outcome->is_object()) {
        ReadObject(section, "outcome", [&](AnswerSection& ending) {
            std::optional<std::string> message;
            ending.Read("error", message);
            if (message) {
                services::GoogleSignInError error{*message, {}};
                ending.Read("inner", error.innerMessages);
                script.outcome = error;
                // Leaves before the user's fields are asked for, so an object with both "error"
                // and "userId" is refused by Finish. In the same way "inner" without "error" is
                // refused.
                return;
            }
            services::GoogleSignInUser user;
            ending.Read("userId", user.userId);
            ending.Read("email", user.email);
            ending.Read("displayName", user.displayName);
            ending.Read("givenName", user.givenName);
            ending.Read("idToken", user.idToken);
            script.outcome = user;
        });
    } else if (outcome) {
        // Called only for its check, and the result is dropped: a value other than the text
        // "Canceled" throws before the outcome is changed.
        AnswerSection::Named<bool>("outcome", *outcome, {{"Canceled", true}});
        script.outcome = services::GoogleSignInCanceled{};
    }
    section.Read("delayFrames", script.delayFrames);
}

}  // namespace

void ReadSignIn(const nlohmann::json& json) {
    AnswerSection section(json);
    // Apple is read before Google whatever their order in the file, and either may be missing.
    ReadObject(section, "apple", &ReadApple);
    ReadObject(section, "google", &ReadGoogle);
    section.Finish();
}

}  // namespace answers
