#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The device the engine reports (Application::platform()). The desktop host
// emulates one of these; the editor is a separate flag.
enum class RuntimePlatform { Android, IPhonePlayer, WindowsPlayer, WebGLPlayer, LinuxPlayer };

// "android", "ios", "windows", "webgl", "linux".
std::string_view PlatformSettingName(RuntimePlatform platform) noexcept;
// The reverse, for the host's command line; nullopt for an unknown name.
std::optional<RuntimePlatform> ParsePlatformSetting(std::string_view name) noexcept;

}  // namespace engine
