/*
 * Runs a sign-in as a chain of fallbacks, in which each step starts the next from its answer. A
 * stored user id is checked first; without one a quick login is tried, and a full login follows
 * when either does not settle the matter. The callbacks and the client are static, because answers
 * arrive on later frames through the update that Init starts. Success stops that update before
 * reporting, while a failed full login leaves it running for the next attempt.
 */
#include "Framework/Login/StrategyLoginApple.h"

#include <utility>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/PlayerPrefs.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/StackTop.h"
#include "platform/services/AppleSignInClient.h"

namespace OrvexGames {

std::shared_ptr<TimerTask> StrategyLoginApple::update;
lua::Ref StrategyLoginApple::onSuccess;
lua::Ref StrategyLoginApple::onError;
std::shared_ptr<services::AppleSignInClient> StrategyLoginApple::client;
bool StrategyLoginApple::initialized = false;

namespace {

using engine::PlayerPrefs;
using services::AppleAuthorizationError;
using services::AppleAuthorizationErrorCode;
using services::AppleCredential;
using services::AppleCredentialState;
using services::PersonNameStyle;

// Registers Release while the program's statics are built. The Lua references above are static
// too, so they need a way to be dropped before the program exits.
const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::AppleSignIn, &StrategyLoginApple::Release);

constexpr const char* kNotSupported = "Sign in with Apple is not supported on this platform";
constexpr const char* kNotAnAppleId = "Sign in with Apple failed: the credential is not an Apple ID";

// The name of a known code, the number of any other.
std::string CodeName(AppleAuthorizationErrorCode code) {
    switch (code) {
        case AppleAuthorizationErrorCode::Unknown:
            return "Unknown";
        case AppleAuthorizationErrorCode::Canceled:
            return "Canceled";
        case AppleAuthorizationErrorCode::InvalidResponse:
            return "InvalidResponse";
        case AppleAuthorizationErrorCode::NotHandled:
            return "NotHandled";
        case AppleAuthorizationErrorCode::Failed:
            return "Failed";
    }
    return std::to_string(static_cast<int>(code));
}

std::string Described(const AppleAuthorizationError& error) {
    return CodeName(error.code) + " " + error.text;
}

// Unlike CodeName, this gives a value outside the listed ones the same "Unknown" as the real
// Unknown status, so scripts see one of three words.
std::string StatusName(services::AppleRealUserStatus status) {
    switch (status) {
        case services::AppleRealUserStatus::Unsupported:
            return "Unsupported";
        case services::AppleRealUserStatus::LikelyReal:
            return "LikelyReal";
        case services::AppleRealUserStatus::Unknown:
            break;
    }
    return "Unknown";
}

// The separator goes in only once there is text before it: "email" and "name" give "email, name",
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

void SetField(lua_State* L, const char* key, const std::string& value) {
    // Pushed with its length, so a value holding zero bytes is not cut short. The table then lies
    // just below the value, which is why the next line addresses it as -2.
    lua_pushlstring(L, value.data(), value.size());
    lua_setfield(L, -2, key);
}

lua::Ref TableOf(const std::vector<std::pair<const char*, std::string>>& fields) {
    lua_State* L = LuaMap::Lua();
    const lua::StackTop top(L);
    lua_newtable(L);
    for (const auto& [key, value] : fields) SetField(L, key, value);
    return lua::Ref::Pop(L);
}

// Builds the table that the success callback receives. The token and the authorization code arrive
// as bytes and are copied unchanged into strings, and a missing state becomes an empty string.
lua::Ref CredentialTable(const AppleCredential& credential) {
    std::vector<std::pair<const char*, std::string>> fields = {
        {"user", credential.user},
        {"status", StatusName(credential.realUserStatus)},
        {"state", credential.state.value_or("")},
        {"token", std::string(credential.identityToken.begin(), credential.identityToken.end())},
        {"authorization_code",
         std::string(credential.authorizationCode.begin(), credential.authorizationCode.end())},
        {"scopes", Joined(credential.authorizedScopes, ", ")},
    };
    // Optional parts are left out when absent, so a script reads nil for them and must allow for
    // that. Apple usually supplies the email and the name only at the first authorization.
    if (credential.email) fields.emplace_back("email", *credential.email);
    if (const auto& name = credential.fullName) {
        fields.emplace_back("name", name->Formatted(PersonNameStyle::Default));
        fields.emplace_back("name_sort", name->Formatted(PersonNameStyle::Short));
        fields.emplace_back("name_long", name->Formatted(PersonNameStyle::Long));
        fields.emplace_back("name_medium", name->Formatted(PersonNameStyle::Medium));
        fields.emplace_back("name_abbreviated", name->Formatted(PersonNameStyle::Abbreviated));
    }
    return TableOf(fields);
}

}  // namespace

bool StrategyLoginApple::IsAppleLoginSupported() {
    return services::AppleSignInClient::IsCurrentPlatformSupported();
}

void StrategyLoginApple::Init() {
    // On an unsupported platform the flag stays false, which is how SignIn learns after this call
    // that it cannot go on.
    if (initialized || !services::AppleSignInClient::IsCurrentPlatformSupported()) return;
    initialized = true;
    client = std::make_shared<services::AppleSignInClient>();
    engine::Log::Info("Sign in with Apple initialized");
    update = Timer::OnFrame([] {
        // Held for the update: a report may start a sign-in that replaces the client.
        if (const auto current = client) current->Update();
    });
    client->SetCredentialsRevokedCallback(&StrategyLoginApple::OnRevoked);
}

void StrategyLoginApple::SignIn(const lua::Ref& success, const lua::Ref& error) {
    if (engine::Application::isEditor()) {
        // The editor answers with a fixed user and leaves the stored id, the client and the stored
        // callbacks untouched.
        LuaMap::RunLuaCallbackInWorker(
            success,
            TableOf({{"name", "Apple User"}, {"email", "apple.user@example.com"}, {"user", "apple_1324"}}));
        return;
    }
    if (!initialized) Init();
    // Stored before any request, because the answers arrive after this call has returned. A second
    // call during a running sign-in replaces both, and the pending answer then goes to the newer
    // pair.
    onSuccess = success;
    onError = error;
    if (!initialized) {
        ReportError(kNotSupported);
        return;
    }
    if (PlayerPrefs::HasKey(AppleUserIdLocalStorageKey)) {
        CheckCredentialState(PlayerPrefs::GetString(AppleUserIdLocalStorageKey));
    } else {
        QuickLogin();
    }
}

void StrategyLoginApple::CheckCredentialState(const std::string& userId) {
    client->GetCredentialState(
        userId,
        [userId](AppleCredentialState state) {
            switch (state) {
                case AppleCredentialState::Authorized:
                    // No credential is requested on this path, so the table holds only "user",
                    // without a token, email or name. As in Succeed, the update ends before the
                    // callback can start another sign-in.
                    Destroy();
                    LuaMap::RunLuaCallbackInWorker(onSuccess, TableOf({{"user", userId}}));
                    return;
                case AppleCredentialState::Revoked:
                case AppleCredentialState::NotFound:
                case AppleCredentialState::Transferred:
                    // Forgotten before the full login starts, so if that fails the next sign-in
                    // begins with a quick login and does not check the dead id again.
                    PlayerPrefs::DeleteKey(AppleUserIdLocalStorageKey);
                    FullLogin();
                    return;
            }
        },
        [](const AppleAuthorizationError& error) {
            engine::Log::Warning("Error while trying to get credential state " + Described(error));
            // A failed check says nothing about the id itself, so it stays stored while the full
            // login runs.
            FullLogin();
        });
}

// Tries to sign in with what the platform already has. Neither an error nor a credential of
// another kind is reported to the script, as both lead on to the full login.
void StrategyLoginApple::QuickLogin() {
    client->QuickLogin(
        [](const AppleCredential& credential) {
            const bool appleId = credential.kind == services::AppleCredentialKind::AppleId;
            engine::Log::Info(std::string("Result credentials: ") + (appleId ? "True" : "False"));
            if (appleId) {
                Succeed(credential);
            } else {
                FullLogin();
            }
        },
        [](const AppleAuthorizationError& error) {
            engine::Log::Info("Quick Login Failed " + Described(error));
            FullLogin();
        });
}

// The last step of the chain, so here a wrong credential kind or an error does reach the script.
// Neither ends the update, and the next SignIn reuses the same client.
void StrategyLoginApple::FullLogin() {
    client->LoginWithAppleId(
        services::AppleSignInClient::kIncludeFullName | services::AppleSignInClient::kIncludeEmail,
        std::nullopt,
        [](const AppleCredential& credential) {
            if (credential.kind == services::AppleCredentialKind::AppleId) {
                Succeed(credential);
            } else {
                ReportError(kNotAnAppleId);
            }
        },
        [](const AppleAuthorizationError& error) {
            ReportError("Sign in with Apple failed " + Described(error));
        });
}

// May arrive when no sign-in is under way. The stored id is dropped, so the next sign-in cannot
// take the short-cut with it.
void StrategyLoginApple::OnRevoked(const std::string& text) {
    engine::Log::Info("Received revoked callback " + text);
    PlayerPrefs::DeleteKey(AppleUserIdLocalStorageKey);
    // Init can run without SignIn, in which case no error callback has been stored yet.
    if (!onError.IsNil()) LuaMap::RunLuaCallbackInWorker(onError, std::string("revoked"));
}

void StrategyLoginApple::Succeed(const AppleCredential& credential) {
    PlayerPrefs::SetString(AppleUserIdLocalStorageKey, credential.user);
    // Done before the report, whose worker may already sign in again.
    Destroy();
    LuaMap::RunLuaCallbackInWorker(onSuccess, CredentialTable(credential));
}

void StrategyLoginApple::ReportError(const std::string& message) {
    LuaMap::RunLuaCallbackInWorker(onError, message);
}

// Leaves the client in place, because this can run from inside the client's own update. With the
// flag lowered, the next Init replaces it.
void StrategyLoginApple::Destroy() {
    if (update) update->Destroy();
    initialized = false;
}

// Destroy comes first because it needs the timer task that the next line lets go of.
void StrategyLoginApple::Release() {
    Destroy();
    update.reset();
    client.reset();
    onSuccess = {};
    onError = {};
}

}  // namespace OrvexGames
