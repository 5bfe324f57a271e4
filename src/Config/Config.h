#pragma once

#include <optional>
#include <string>

#include "Config/EPlatform.h"

// The static settings. Scripts read and overwrite them through the Lua type
// "Config"; the boot scripts set ServerPath.
class Config {
public:
    static constexpr const char* kLuaName = "Config";

    static int AppVersion;
    static std::string BootPreset;
    static std::string GameId;
    static EPlatform ForceAssetsEPlatform;
    static EPlatform ForceLogicEPlatform;
    // The boot endpoint's address (path "/app-boot"), for the boot scripts; a
    // setting of the host.
    static std::string APP_BOOT_PROVIDER;
    // Base address of the content server; unset until the boot scripts set it.
    static std::optional<std::string> ServerPath;
    // The application's Google web client identifier; Google sign-in needs it.
    static std::string GoogleWebClientId;
};

namespace lua {
template <class T>
class Class;
}
void DescribeLuaType(lua::Class<Config>& type);
