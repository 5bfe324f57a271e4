#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/values/Vector3.h"
#include "platform/lua/Ref.h"

// The Lua faces of the platform's device services.

namespace services {
struct WebCamDevice;
class WebCamTexture;
class Gyroscope;
}  // namespace services

// The engine's names of the camera's types.
template <>
struct OrvexGames::LuaTypeName<services::WebCamDevice> {
    static constexpr const char* value = "engine.WebCamDevice";
};
template <>
struct OrvexGames::LuaTypeName<services::WebCamTexture> {
    static constexpr const char* value = "engine.WebCamTexture";
};
template <>
struct OrvexGames::LuaTypeName<services::Gyroscope> {
    static constexpr const char* value = "services.Gyroscope";
};

namespace services {
// "GET_CLIPBOARD_TEXT" and "SET_CLIPBOARD_TEXT" (ClipboardLua.cpp).
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

// The type "Gyroscope", and "Gyro", "SetGyroEnabled", "GetGyroAngles" and
// "GetGyroVelocity" (GyroscopeLua.cpp). Without a gyroscope "Gyro" is nil,
// the setter does nothing and the readers give (0, 0, 0).
void DescribeLuaType(lua::Class<Gyroscope>& type);
std::optional<Gyroscope> Gyro();
void SetGyroEnabled(bool enabled);
// (0, yaw, 0) in degrees: the yaw of the forward axis as the device holds it.
engine::Vector3 GetGyroAngles();
// The acceleration the user gives the device.
engine::Vector3 GetGyroVelocity();

// "EnsureUserPermission" and "EnsureUserPermissions" (PermissionsLua.cpp): the
// names "webcamera", "microphone", "storage_read" and "storage_write" in any
// case; the callback runs in a new worker with true or false, once per answer.
void EnsureUserPermission(const std::string& permissionName, const lua::Ref& callback);
void EnsureUserPermissions(const std::vector<std::string>& permissionNames, const lua::Ref& callback);

// "AndroidOpenUrl" (ContentOpenerLua.cpp): opens a file or URL with the app the
// device chooses; a failure is logged and raised.
void AndroidOpenFile(const std::string& pathOrUrl);

// "IOS_RequestAuthorizationTracking" never calls back and
// "IOS_AuthorizationTrackingStatus" is false: the application does not track
// (TrackingLua.cpp).
void RequestAuthorizationTracking(const lua::Ref& callback);
bool AuthorizationTrackingStatus();
}  // namespace services

namespace services {
// WebCamLua.cpp.
void DescribeLuaType(lua::Class<WebCamDevice>& type);
void DescribeLuaType(lua::Class<WebCamTexture>& type);
}  // namespace services
