/*
 * Binds the static settings to script fields, through a getter and a setter lambda for each. Both
 * work directly on the C++ members, so a script's write is seen by the next read in C++ and the
 * other way round. A write is neither checked nor announced, so code that copied a setting earlier
 * keeps the old value.
 */
#include "Config/Config.h"
#include "platform/lua/Class.h"

// Scripts read and write every setting as a static field of "Config".
void DescribeLuaType(lua::Class<Config>& type) {
    // ServerPath keeps its optional type in both directions, so an unset address stays distinct
    // from an empty one.
    type.StaticProperty("AppVersion", [] { return Config::AppVersion; }, [](int value) { Config::AppVersion = value; })
        .StaticProperty("BootPreset", [] { return Config::BootPreset; },
                        [](std::string value) { Config::BootPreset = std::move(value); })
        .StaticProperty("GameId", [] { return Config::GameId; },
                        [](std::string value) { Config::GameId = std::move(value); })
        .StaticProperty("ForceAssetsEPlatform", [] { return Config::ForceAssetsEPlatform; },
                        [](EPlatform value) { Config::ForceAssetsEPlatform = value; })
        .StaticProperty("ForceLogicEPlatform", [] { return Config::ForceLogicEPlatform; },
                        [](EPlatform value) { Config::ForceLogicEPlatform = value; })
        .StaticProperty("APP_BOOT_PROVIDER", [] { return Config::APP_BOOT_PROVIDER; },
                        [](std::string value) { Config::APP_BOOT_PROVIDER = std::move(value); })
        .StaticProperty("ServerPath", [] { return Config::ServerPath; },
                        [](std::optional<std::string> value) { Config::ServerPath = std::move(value); })
        .StaticProperty("GoogleWebClientId", [] { return Config::GoogleWebClientId; },
                        [](std::string value) { Config::GoogleWebClientId = std::move(value); });
}
