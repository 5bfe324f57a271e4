#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/services/AppleAuthorizationError.h"
#include "platform/services/AppleCredential.h"
#include "platform/services/AppleCredentialState.h"

namespace services {

// What the Apple sign-in stand-in answers, scripted by the desktop host and by
// tests. It lives with the engine; each answer stays until it is replaced.
class AppleSignInAnswers {
public:
    using CredentialOutcome = std::variant<AppleCredential, AppleAuthorizationError>;
    using StateOutcome = std::variant<AppleCredentialState, AppleAuthorizationError>;

    // Whether the platform has Sign in with Apple; false unless set.
    static bool Supported();
    static void SetSupported(bool supported);
    // The state of any stored user id; NotFound unless set.
    static void SetCredentialState(StateOutcome outcome);
    // Unless set, both logins fail with Canceled.
    static void SetQuickLogin(CredentialOutcome outcome);
    static void SetLogin(CredentialOutcome outcome);
    // Frames from a request to its answer; at least (and unless set) one.
    static void SetDelayFrames(int frames);
    // The platform revokes the credentials: the next Update of a client with
    // a revocation callback reports it with `text`.
    static void RevokeCredentials(std::string text);

    // The requests the clients received, in order: "credential state <id>",
    // "quick login", "login <options>".
    static const std::vector<std::string>& Requests();
};

}  // namespace services
