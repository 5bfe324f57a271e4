/*
 * Binds the file opener to a Lua global and checks, against a scripted ContentOpener, that a
 * script's argument reaches it unchanged and that a failure comes back as a Lua error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/services/ContentOpener.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;
using services::ContentOpener;

class ContentOpenerLua : public EngineLuaTest {
protected:
    ContentOpenerLua() { LuaMap::RegisterFunction("AndroidOpenUrl", &services::AndroidOpenFile); }
};

TEST_F(ContentOpenerLua, TheOpenerOpensOrItsFailureIsLoggedAndRaised) {
    Run("AndroidOpenUrl('https://example.org/a.pdf')");
    EXPECT_EQ(ContentOpener::Opened(), std::vector<std::string>{"https://example.org/a.pdf"});
    EXPECT_TRUE(log.Entries().empty());

    // A scripted failure makes the next open fail. Its text is raised as it stands, without a
    // chunk position, and is logged after a heading entry.
    ContentOpener::Answers().failure = "No app can open it";
    EXPECT_EQ(ErrorOf("AndroidOpenUrl('/data/a.xyz')"), "No app can open it");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"FILE OPEN EXCEPTION", "No app can open it"}));
}

}  // namespace
}  // namespace engine_lua_test
