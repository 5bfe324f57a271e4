/*
 * Translates the scripts' permission names to Android's, requests what is not yet granted and
 * answers through a Lua callback in a worker. An unknown name raises a ScriptError before any
 * request is made. Permissions already held are answered with true without a request.
 */
#include <algorithm>
#include <cctype>
#include <utility>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/ScriptError.h"
#include "platform/services/RuntimePermissions.h"

namespace services {

namespace {

// The script names must stay in lower case, because the lookup lowers the caller's text before
// comparing.
constexpr std::pair<const char*, const char*> kPermissions[] = {
    {"webcamera", "android.permission.CAMERA"},
    {"microphone", "android.permission.RECORD_AUDIO"},
    {"storage_read", "android.permission.READ_EXTERNAL_STORAGE"},
    {"storage_write", "android.permission.WRITE_EXTERNAL_STORAGE"},
};

std::string AndroidPermission(std::string name) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF. "WebCamera" becomes "webcamera".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [scriptName, permission] : kPermissions) {
        if (name == scriptName) return permission;
    }
    std::string message = "Invalid permission type; possible values ";
    for (const auto& [scriptName, permission] : kPermissions) {
        // Compares addresses to recognise the first row, so the commas fall only between names.
        if (&scriptName != &kPermissions[0].first) message += ", ";
        message += std::string("\"") + scriptName + "\"";
    }
    throw lua::ScriptError(message);
}

// Each answer runs the callback in a new worker: true for granted, false otherwise.
RuntimePermissions::Callbacks Answering(const lua::Ref& callback) {
    // The Ref is captured by value, since an answer may come after the caller has returned.
    auto answer = [callback](bool granted) {
        return [callback, granted](const std::string&) {
            OrvexGames::LuaMap::RunLuaCallbackInWorker(callback, granted);
        };
    };
    return {answer(true), answer(false), answer(false)};
}

}  // namespace

void EnsureUserPermission(const std::string& permissionName, const lua::Ref& callback) {
    const std::string permission = AndroidPermission(permissionName);
    if (RuntimePermissions::HasUserAuthorizedPermission(permission)) {
        OrvexGames::LuaMap::RunLuaCallbackInWorker(callback, true);
        return;
    }
    RuntimePermissions::RequestUserPermissions({permission}, Answering(callback));
}

void EnsureUserPermissions(const std::vector<std::string>& permissionNames, const lua::Ref& callback) {
    try {
        std::vector<std::string> missing;
        for (const std::string& name : permissionNames) {
            const std::string permission = AndroidPermission(name);
            if (!RuntimePermissions::HasUserAuthorizedPermission(permission)) missing.push_back(permission);
        }
        // An empty list of names also ends here and answers true.
        if (missing.empty()) {
            OrvexGames::LuaMap::RunLuaCallbackInWorker(callback, true);
            return;
        }
        // With the camera granted and the microphone not, only RECORD_AUDIO is requested.
        RuntimePermissions::RequestUserPermissions(missing, Answering(callback));
    } catch (const std::exception& error) {
        engine::Log::Info(error.what());
        // Rethrows the same exception, with its type kept.
        throw;
    }
}

}  // namespace services
