/*
 * Translates between platforms and their setting names through one table, searched from the start
 * in both directions.
 */
#include "platform/engine/device/RuntimePlatform.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 5> kNames{{
    {RuntimePlatform::Android, "android"},
    {RuntimePlatform::IPhonePlayer, "ios"},
    {RuntimePlatform::WindowsPlayer, "windows"},
    {RuntimePlatform::WebGLPlayer, "webgl"},
    {RuntimePlatform::LinuxPlayer, "linux"},
}};
}  // namespace

std::string_view PlatformSettingName(RuntimePlatform platform) noexcept {
    for (const auto& [value, name] : kNames) {
        if (value == platform) return name;
    }
    // A value without a row in the table is named as Android.
    return "android";
}

// The match is exact: "ios" gives IPhonePlayer, "iOS" gives nullopt.
std::optional<RuntimePlatform> ParsePlatformSetting(std::string_view name) noexcept {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
