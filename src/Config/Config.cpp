/*
 * Defines the storage of the settings and the values they start with, which hold until something
 * overwrites them.
 */
#include "Config/Config.h"

int Config::AppVersion = 11;
std::string Config::BootPreset;
std::string Config::GameId = "shell";
EPlatform Config::ForceAssetsEPlatform = EPlatform::None;
EPlatform Config::ForceLogicEPlatform = EPlatform::None;
std::string Config::APP_BOOT_PROVIDER = "https://localhost/app-boot";
std::optional<std::string> Config::ServerPath;
std::string Config::GoogleWebClientId;
