#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/AppleAuthorizationError.h"
#include "platform/services/AppleCredential.h"
#include "platform/services/AppleCredentialState.h"

namespace services {

// The Apple sign-in client, headless: what the platform answers is scripted
// through Answers() for the live engine. Requests never answer inside the
// call: each answer waits for a later frame and is delivered by Update, on the
// main thread.
class AppleSignInClient {
public:
    using CredentialOutcome = std::variant<AppleCredential, AppleAuthorizationError>;
    using StateOutcome = std::variant<AppleCredentialState, AppleAuthorizationError>;
    struct Script {
        // Whether the platform has Sign in with Apple.
        bool supported = false;
        // The state of any stored user id.
        StateOutcome credentialState = AppleCredentialState::NotFound;
        CredentialOutcome quickLogin =
            AppleAuthorizationError{AppleAuthorizationErrorCode::Canceled, kCanceledText};
        CredentialOutcome login =
            AppleAuthorizationError{AppleAuthorizationErrorCode::Canceled, kCanceledText};
        // Frames from a request to its answer; at least one.
        int delayFrames = 1;
    };
    static constexpr const char* kCanceledText = "The user canceled the sign-in.";
    static Script& Answers();
    // The platform revokes the credentials: the next Update of a client with
    // a revocation callback reports it with `text`.
    static void RevokeCredentials(std::string text);
    // The requests that clients received, in order: "credential state <id>",
    // "quick login", "login <options>".
    static const std::vector<std::string>& Requests();

    using CredentialCallback = std::function<void(const AppleCredential&)>;
    using StateCallback = std::function<void(AppleCredentialState)>;
    using ErrorCallback = std::function<void(const AppleAuthorizationError&)>;
    using RevokedCallback = std::function<void(const std::string&)>;
    // Login options, combined by or.
    static constexpr int kIncludeFullName = 1;
    static constexpr int kIncludeEmail = 2;

    static bool IsCurrentPlatformSupported();

    // Delivers the answers that are due, and a revocation once a callback is set.
    void Update();

    void GetCredentialState(const std::string& userId, StateCallback onState, ErrorCallback onError);
    void QuickLogin(CredentialCallback onCredential, ErrorCallback onError);
    // A credential of this login carries `state` when it is given.
    void LoginWithAppleId(int options, const std::optional<std::string>& state,
                          CredentialCallback onCredential, ErrorCallback onError);
    void SetCredentialsRevokedCallback(RevokedCallback callback) { revoked_ = std::move(callback); }

private:
    struct Pending {
        int dueFrame;
        std::function<void()> deliver;
    };
    void Answer(std::function<void()> deliver);

    std::vector<Pending> pending_;
    RevokedCallback revoked_;
};

}  // namespace services
