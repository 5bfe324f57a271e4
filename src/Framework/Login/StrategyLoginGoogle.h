#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/lua/Ref.h"
#include "platform/services/GoogleSignInConfiguration.h"
#include "platform/services/GoogleSignInUser.h"

namespace services {
class GoogleSignInTask;
}

namespace OrvexGames {

class TimerTask;

// Sign in with Google for scripts ("SignInWithGoogle"). The user id of the
// last successful sign-in is kept in the preference "GoogleUserId" and is the
// short-cut of the next sign-in; otherwise the client's sign-in task runs, and
// a per-frame poll reports its outcome to the callbacks of the latest call, in
// a new worker. One task at a time: a call while one runs only replaces the
// callbacks.
class StrategyLoginGoogle {
public:
    static constexpr const char* GoogleUserIdLocalStorageKey = "GoogleUserId";

    static void SignIn(const lua::Ref& onSuccess, const lua::Ref& onError);
    // Makes the configuration and the per-frame poll, once.
    static void Init();
    // Ends the poll; the next sign-in makes a new configuration.
    static void Destroy();
    static void SignOut();
    // Lets go of the callbacks (release list).
    static void Release();

private:
    static void OnAuthenticationFinished(const services::GoogleSignInTask& task);
    static void Poll();

    static std::optional<services::GoogleSignInConfiguration> configuration;
    static std::shared_ptr<TimerTask> update;
    static std::optional<services::GoogleSignInUser> taskResult;
    static std::string taskError;
    static lua::Ref onSuccess;
    static lua::Ref onError;
    static bool initialized;
    static bool hasShownError;
    static bool signingIn;  // a task runs or its outcome waits for the poll
};

}  // namespace OrvexGames
