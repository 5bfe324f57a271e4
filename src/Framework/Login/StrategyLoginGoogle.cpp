/*
 * Runs the Google sign-in task and carries its outcome over to the scripts. The finished task only
 * leaves a user in taskResult or a message in taskError; Poll picks it up on a frame, stores the
 * user id and calls the script. SignIn answers from the stored id when there is one and starts a
 * task only when none is running. Success ends the poll, while a failure keeps it for the next
 * attempt.
 */
#include "Framework/Login/StrategyLoginGoogle.h"

#include <initializer_list>
#include <utility>

#include "Config/Config.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/PlayerPrefs.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/StackTop.h"
#include "platform/services/GoogleSignIn.h"

namespace OrvexGames {

std::optional<services::GoogleSignInConfiguration> StrategyLoginGoogle::configuration;
std::shared_ptr<TimerTask> StrategyLoginGoogle::update;
std::optional<services::GoogleSignInUser> StrategyLoginGoogle::taskResult;
std::string StrategyLoginGoogle::taskError;
lua::Ref StrategyLoginGoogle::onSuccess;
lua::Ref StrategyLoginGoogle::onError;
bool StrategyLoginGoogle::initialized = false;
bool StrategyLoginGoogle::hasShownError = false;
bool StrategyLoginGoogle::signingIn = false;

namespace {

using engine::PlayerPrefs;

// Registers Release while statics are built, so the static Lua references can be dropped through
// the release list.
const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::GoogleSignIn, &StrategyLoginGoogle::Release);

constexpr const char* kNoWebClientId = "Sign in with Google failed: Config.GoogleWebClientId is empty";

// Each value is pushed above the table and taken off again by lua_setfield, so the table is back
// on top for the next field and for the final Pop.
lua::Ref TableOf(std::initializer_list<std::pair<const char*, std::string>> fields) {
    lua_State* L = LuaMap::Lua();
    const lua::StackTop top(L);
    lua_newtable(L);
    for (const auto& [key, value] : fields) {
        lua_pushlstring(L, value.data(), value.size());
        lua_setfield(L, -2, key);
    }
    return lua::Ref::Pop(L);
}

}  // namespace

void StrategyLoginGoogle::SignIn(const lua::Ref& success, const lua::Ref& error) {
    onSuccess = success;
    onError = error;
    if (engine::Application::isEditor()) {
        LuaMap::RunLuaCallbackInWorker(onSuccess, TableOf({{"name", "Google User"},
                                                           {"email", "google.user@example.com"},
                                                           {"user", "Google_1234"}}));
        return;
    }
    // With a stored id the script gets a table with only "user", and no task runs, so email and
    // names are missing from it.
    if (PlayerPrefs::HasKey(GoogleUserIdLocalStorageKey)) {
        const std::string userId = PlayerPrefs::GetString(GoogleUserIdLocalStorageKey);
        if (!userId.empty()) {
            LuaMap::RunLuaCallbackInWorker(onSuccess, TableOf({{"user", userId}}));
            return;
        }
        // An empty id cannot identify anyone; the key is removed and the call goes on to a real
        // sign-in.
        PlayerPrefs::DeleteKey(GoogleUserIdLocalStorageKey);
    }
    // The running task reports to the callbacks just stored.
    if (signingIn) return;
    // Checked before Init, so no configuration or poll is made without a client id.
    if (Config::GoogleWebClientId.empty()) {
        LuaMap::RunLuaCallbackInWorker(onError, std::string(kNoWebClientId));
        return;
    }
    Init();
    services::GoogleSignIn::SetConfiguration(*configuration);
    // The options are set on the configuration the service now holds, and not on the static one.
    services::GoogleSignInConfiguration& current = *services::GoogleSignIn::Configuration();
    current.useGameSignIn = false;
    current.requestIdToken = true;
    // Raised before the task starts, so a further SignIn from here on only swaps the callbacks.
    signingIn = true;
    services::GoogleSignIn::DefaultInstance().SignIn()->ContinueWith(
        &StrategyLoginGoogle::OnAuthenticationFinished);
}

void StrategyLoginGoogle::Init() {
    if (initialized) return;
    configuration = services::GoogleSignInConfiguration{Config::GoogleWebClientId, true, false};
    update = Timer::OnFrame(&StrategyLoginGoogle::Poll);
    initialized = true;
}

void StrategyLoginGoogle::OnAuthenticationFinished(const services::GoogleSignInTask& task) {
    engine::Log::Info("Google login task finished!!!");
    if (task.IsFaulted()) {
        const services::GoogleSignInError& error = task.Exception();
        // The first inner message is preferred, with the outer one used when there is none.
        taskError = error.innerMessages.empty() ? error.message : error.innerMessages.front();
        // Lowering the flag arms Poll again; without it the message of a second failure would stay
        // unreported.
        hasShownError = false;
        engine::Log::Info("Google login was faulted");
    } else if (task.IsCanceled()) {
        engine::Log::Info("Google login was cancelled by the user");
        taskError = "user_cancelled";
        hasShownError = false;
    } else {
        engine::Log::Info("Google login Success!");
        taskResult = task.Result();
    }
}

void StrategyLoginGoogle::Poll() {
    if (taskResult) {
        // The exchange empties the slot while taking the user, so one result is reported once and
        // not again on the next frame.
        const services::GoogleSignInUser user = *std::exchange(taskResult, std::nullopt);
        const lua::Ref table = TableOf({{"user", user.userId},
                                        {"email", user.email},
                                        {"name", user.displayName},
                                        {"first_name", user.givenName}});
        engine::Log::Info("Setting player prefs token...");
        PlayerPrefs::SetString(GoogleUserIdLocalStorageKey, user.userId);
        engine::Log::Info("Google login calling Lua world...");
        // Lowered before the callback runs, since a sign-in started from there would otherwise
        // return early as if a task were still running.
        signingIn = false;
        // Done before the report, whose worker may already sign in again.
        Destroy();
        LuaMap::RunLuaCallbackInWorker(onSuccess, table);
    }
    if (!taskError.empty() && !hasShownError) {
        // The message stays in taskError after the report, so this flag is what keeps it from
        // being sent again every frame.
        hasShownError = true;
        signingIn = false;
        LuaMap::RunLuaCallbackInWorker(onError, taskError);
    }
}

// The configuration stays until the next Init overwrites it, which the lowered flag allows.
void StrategyLoginGoogle::Destroy() {
    if (update) update->Destroy();
    initialized = false;
}

void StrategyLoginGoogle::SignOut() { services::GoogleSignIn::DefaultInstance().SignOut(); }

void StrategyLoginGoogle::Release() {
    Destroy();
    update.reset();
    // An outcome nobody has picked up is dropped as well, so it cannot reach callbacks stored
    // later.
    taskResult.reset();
    taskError.clear();
    signingIn = false;
    onSuccess = {};
    onError = {};
}

}  // namespace OrvexGames
