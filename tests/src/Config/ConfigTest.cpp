/*
 * Runs Lua chunks against the Config type registered with LuaMap and checks that scripts and C++
 * see the same settings, in both directions.
 */
#include "Config/Config.h"

#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;
using ConfigTest = testing_support::ShellLua;

TEST_F(ConfigTest, ScriptsReadAndWriteTheSettings) {
    LuaMap::RegisterType<Config>();
    EXPECT_EQ(Run("return Config.AppVersion .. Config.GameId .. tostring(Config.ServerPath)"), "11shellnil");
    EXPECT_EQ(Run("return Config.ForceAssetsEPlatform"), "5");
    // The script assigns the plain number 2, and C++ reads the setting back as EPlatform::iOS.
    Run("Config.ServerPath = 'http://127.0.0.1:8080' Config.ForceLogicEPlatform = 2");
    EXPECT_EQ(Config::ServerPath, "http://127.0.0.1:8080");
    EXPECT_EQ(Config::ForceLogicEPlatform, EPlatform::iOS);
    EXPECT_EQ(Run("return Config.GoogleWebClientId"), "");
    Run("Config.GoogleWebClientId = 'web-client'");
    EXPECT_EQ(Config::GoogleWebClientId, "web-client");
}

}  // namespace
