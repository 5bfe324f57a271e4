/*
 * Checks three helpers that scripts call as plain functions: one makes a new identifier, one
 * decodes Base64 text and one turns days into a TimeSpan. The fixture binds them to Lua globals
 * before each test.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/values/TimeSpan.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;

class TextValuesLua : public EngineLuaTest {
protected:
    TextValuesLua() {
        LuaMap::RegisterFunction("Guid", &OrvexGames::GetGuid);
        LuaMap::RegisterFunction("DecodeBase64", &OrvexGames::DecodeBase64);
        LuaMap::RegisterFunction("DaysToTimeSpan", &engine::DaysToTimeSpan);
    }
};

TEST_F(TextValuesLua, AGuidIsNewEachTimeInItsGroupsOfLowerCaseDigits) {
    const std::string first = Run("return Guid()");
    // regex_match must match the whole string, so extra characters before or after the groups fail
    // too.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << first;
    EXPECT_NE(Run("return Guid()"), first);
}

TEST_F(TextValuesLua, Base64DecodesToItsTextAndAnythingElseIsAnError) {
    // Four characters carry three bytes, and each '=' takes one away: 'aGk=' gives two, 'aA=='
    // one. Surrounding white space is ignored. The expected "\xC3\xA9" "c" is split because the c
    // would otherwise be read as another hex digit.
    const LuaCase cases[] = {
        {"return DecodeBase64('aGVsbG8=')", "hello"},
        {"return DecodeBase64('aGVsbG8h')", "hello!"},
        {"return DecodeBase64('aGk=')", "hi"},
        {"return DecodeBase64('aA==')", "h"},
        {"return DecodeBase64(' aGk=\\n')", "hi"},
        {"return DecodeBase64('w6lj')", "\xC3\xA9" "c"},
        {"return #DecodeBase64('')", "0"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // In order: padding left out, too much padding, padding before a digit, a character outside
    // the alphabet, and more data after the padding.
    for (const char* text : {"aGk", "a===", "aG=k", "aGk!", "aGVsbG8=aGk="}) {
        EXPECT_EQ(ErrorOf(std::string("return DecodeBase64('") + text + "')"),
                  "The input is not a valid Base-64 string")
            << text;
    }
}

TEST_F(TextValuesLua, DaysBecomeATimeSpan) {
    EXPECT_EQ(Run("return DaysToTimeSpan(3).TotalHours .. ' ' .. DaysToTimeSpan(-1).Days"), "72 -1");
}

}  // namespace
}  // namespace engine_lua_test
