#pragma once

#include <memory>
#include <string>

#include "platform/lua/Ref.h"

namespace services {
class AppleSignInClient;
struct AppleCredential;
struct AppleAuthorizationError;
}  // namespace services

namespace OrvexGames {

class TimerTask;

// Sign in with Apple for scripts ("IsAppleLoginSupported", "SignInWithApple").
// The user id of the last successful sign-in is kept in the preference
// "AppleUserId" and, while the platform still authorizes it, is the short-cut
// of the next sign-in; otherwise a quick login, then a full login. The client
// delivers its answers from its per-frame update; each report goes to the
// callbacks of the latest call, in a new worker.
class StrategyLoginApple {
public:
    static constexpr const char* AppleUserIdLocalStorageKey = "AppleUserId";

    static bool IsAppleLoginSupported();
    static void SignIn(const lua::Ref& onSuccess, const lua::Ref& onError);
    // Makes the client, its per-frame update and its revocation callback, once
    // and only where the platform supports Sign in with Apple.
    static void Init();
    // Ends the per-frame update; the next sign-in makes a new client.
    static void Destroy();
    // Lets go of the callbacks and the client (release list).
    static void Release();

private:
    static void CheckCredentialState(const std::string& userId);
    static void QuickLogin();
    static void FullLogin();
    static void OnRevoked(const std::string& text);
    // Stores the user id and reports the credential's table.
    static void Succeed(const services::AppleCredential& credential);
    static void ReportError(const std::string& message);

    static std::shared_ptr<TimerTask> update;
    static lua::Ref onSuccess;
    static lua::Ref onError;
    static std::shared_ptr<services::AppleSignInClient> client;
    static bool initialized;
};

}  // namespace OrvexGames
