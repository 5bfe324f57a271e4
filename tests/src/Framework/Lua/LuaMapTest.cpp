/*
 * Checks how Lua values become text for the log, how Lua functions become host callbacks, and how
 * error stacks are written out. `l` logs its arguments and `s` passes a key and a text to the
 * sticky log; `warn` and `err` use a shorter text that does not dump tables. `ToDebugString`
 * renders tables with tabs, markers for shared tables and a limit of 200 levels. The sticky log
 * and the data folder path are static, so tests that set them put them back.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;
using testing_support::LogEntry;
using Level = engine::LogLevel;

class LuaMapTest : public testing_support::ShellLua {
protected:
    std::string DebugStringOf(const std::string& expression) {
        // Goes through a global so that the host can fetch the result with `Get`; each call
        // overwrites the last one.
        Run("value = " + expression);
        return LuaMap::ToDebugString(LuaMap::Get("value"));
    }
};

TEST_F(LuaMapTest, InitTwiceKeepsTheFirstState) {
    lua_State* first = LuaMap::Lua();
    Run("kept = 1");
    LuaMap::Init();
    EXPECT_EQ(LuaMap::Lua(), first);
    EXPECT_EQ(Run("return kept"), "1");
    EXPECT_TRUE(LuaMap::IsInitialized());
}

TEST_F(LuaMapTest, LogLineJoinsTheLogTextsOfItsArguments) {
    struct Case {
        const char* call;
        const char* line;
    };
    // Text that parses as JSON is laid out with two spaces per level, and other text is quoted. A
    // line break inside the text keeps it quoted even where the JSON would be valid, and no
    // arguments give an empty line.
    for (const Case& c : {
             Case{"l('a', 1)", "\"a\" 1"},
             Case{"l()", ""},
             Case{"l('[1,2]')", "[\n  1,\n  2\n]"},
             Case{"l('{\"k\":true}')", "{\n  \"k\": true\n}"},
             Case{"l('[1,\\n2]')", "\"[1,\n2]\""},
             Case{"l('[not json]')", "\"[not json]\""},
             Case{"l(nil, false)", "nil false"},
         }) {
        log.Clear();
        Run(c.call);
        EXPECT_EQ(log.Entries(), (std::vector<LogEntry>{{Level::Info, c.line}})) << c.call;
    }
}

TEST_F(LuaMapTest, TablesAreDumpedIndentedWithEachInnerBraceOnItsKeysLine) {
    EXPECT_EQ(DebugStringOf("{}"), "{\n}");
    EXPECT_EQ(DebugStringOf("{ b = { c = 'x' } }"), "{\n\tb = {\n\t\tc = \"x\"\n\t}\n}");
    EXPECT_EQ(DebugStringOf("{ { { 1 } } }"), "{\n\t1 = {\n\t\t1 = {\n\t\t\t1 = 1\n\t\t}\n\t}\n}");
    EXPECT_EQ(DebugStringOf("{ 'a', true }"), "{\n\t1 = \"a\"\n\t2 = true\n}");
    // Values inside are rendered by their own log text.
    EXPECT_EQ(DebugStringOf("{ '[3]' }"), "{\n\t1 = [\n  3\n]\n}");
}

TEST_F(LuaMapTest, ASharedTableIsRenderedOnceThenByItsMarker) {
    // The body appears where the table is first met, after its marker; later places show the
    // marker alone.
    EXPECT_EQ(DebugStringOf("(function() local t = { 1 } return { t, t } end)()"),
              "{\n\t1 = [table#0]{\n\t\t1 = 1\n\t}\n\t2 = [table#0]\n}");
    // Shared between two nested tables, numbered in the order they became shared.
    EXPECT_EQ(DebugStringOf("(function() local t, u = {}, {} return { { t, u }, { u, t } } end)()"),
              "{\n\t1 = {\n\t\t1 = [table#0]{\n\t\t}\n\t\t2 = [table#1]{\n\t\t}\n\t}\n"
              "\t2 = {\n\t\t1 = [table#1]\n\t\t2 = [table#0]\n\t}\n}");
}

TEST_F(LuaMapTest, ATableThatContainsItselfEndsInItsMarker) {
    // The outermost brace carries no marker, even though the table is met again inside itself.
    EXPECT_EQ(DebugStringOf("(function() local t = {} t[1] = t return t end)()"), "{\n\t1 = [table#0]\n}");
    // `a` is met twice and gets the marker, while `b` is met once and is dumped plainly: a, then
    // b, then a again by its marker.
    EXPECT_EQ(DebugStringOf("(function() local a, b = {}, {} a[1] = b b[1] = a return { a } end)()"),
              "{\n\t1 = [table#0]{\n\t\t1 = {\n\t\t\t1 = [table#0]\n\t\t}\n\t}\n}");
}

TEST_F(LuaMapTest, TablesNestedDeeperThanTwoHundredLevelsAreRefused) {
    // The loop starts at 2 because the innermost table is already one level, so nest(200) is
    // exactly 200 tables deep.
    Run("function nest(levels) local t = {} for i = 2, levels do t = { t } end return t end");
    // A coroutine starts with a small stack: the dump must make room as it goes.
    for (const char* code : {"l(nest(200))", "coroutine.wrap(function() l(nest(200)) end)()"}) {
        log.Clear();
        EXPECT_EQ(ErrorOf(code), "no error") << code;
        ASSERT_EQ(log.Entries().size(), 1u) << code;
        EXPECT_EQ(log.Entries()[0].text.rfind("{\n\t1 = {\n\t\t1 = {", 0), 0u) << code;
    }
    struct Case {
        const char* code;
        const char* message;
    };
    // 201 levels is the first depth refused, and the limit holds for later arguments too. Inside
    // `coroutine.wrap` the message gains the script position.
    for (const Case& c : {
             Case{"l(nest(201))", "table nested deeper than 200 levels"},
             Case{"l(nest(100000))", "table nested deeper than 200 levels"},
             Case{"l({ nest(60) }, nest(201))", "table nested deeper than 200 levels"},
             Case{"coroutine.wrap(function() l(nest(201)) end)()", "test:1: table nested deeper than 200 levels"},
         }) {
        EXPECT_EQ(ErrorOf(c.code), c.message) << c.code;
    }
    EXPECT_EQ(Run("return 'the stack is whole'"), "the stack is whole");
    Run("deep = nest(201)");
    EXPECT_EQ(ErrorOf([] { LuaMap::TableDebugPrint(LuaMap::Get("deep")); }), "table nested deeper than 200 levels");
    // The refused dump must leave nothing behind on the Lua stack.
    EXPECT_EQ(lua_gettop(LuaMap::Lua()), 0);
}

TEST_F(LuaMapTest, JsonTextNestedTooDeepIsLoggedAsItsDebugText) {
    Run("function brackets(levels) return string.rep('[', levels) .. string.rep(']', levels) end");
    Run("l(brackets(200))");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.rfind("[\n  [\n    [", 0), 0u);
    // The same limit of 200 applies to JSON text, but going past it raises nothing: the text is
    // logged in quotes, as if it were not JSON.
    for (const int levels : {201, 200000}) {
        log.Clear();
        Run("l(brackets(" + std::to_string(levels) + "))");
        const std::string text = std::string(levels, '[') + std::string(levels, ']');
        EXPECT_EQ(log.Entries(), (std::vector<LogEntry>{{Level::Info, "\"" + text + "\""}})) << levels;
    }
}

TEST_F(LuaMapTest, WarnLogsTheGeneralTextTwiceAndErrRaisesIt) {
    // An empty table gives the word "table" here, where the log text would give its braces.
    Run("warn({})");
    Run("warn('w')");
    EXPECT_EQ(log.Entries(), (std::vector<LogEntry>{{Level::Error, "table"},
                                                    {Level::Info, "table"},
                                                    {Level::Error, "\"w\""},
                                                    {Level::Info, "\"w\""}}));
    try {
        Run("err('boom')");
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "\"boom\"");
    }
}

TEST_F(LuaMapTest, StickyLogStoresTheLogTextWhenThereIsAStickyLog) {
    // No sticky log is set yet, so this call is dropped without an error; the comparison below
    // finds only the second one.
    Run("s('dropped', 1)");
    std::vector<std::pair<std::string, std::string>> stored;
    LuaMap::stickyLog = [&](const std::string& key, const std::string& text) { stored.emplace_back(key, text); };
    Run("s('<b>key</b>', { 1 })");
    // The function refers to the local `stored`, so it must be taken out before the test returns.
    LuaMap::stickyLog = nullptr;
    EXPECT_EQ(stored, (std::vector<std::pair<std::string, std::string>>{{"<b>key</b>", "{\n\t1 = 1\n}"}}));
}

TEST_F(LuaMapTest, ConvertedCallbacksCallTheLuaFunctionAndConvertItsResult) {
    Run("function yes(flag) seen = flag end function twice(text) return text .. text end");
    // The converted function can be called like any host function; it passes its arguments on to
    // Lua, and for `twice` turns the result back into a string.
    auto action = lua::Convert<std::function<void(bool)>>(LuaMap::Lua(), LuaMap::Get("yes"));
    action(true);
    EXPECT_EQ(Run("return seen"), "true");
    auto func = lua::Convert<std::function<std::string(std::string)>>(LuaMap::Lua(), LuaMap::Get("twice"));
    EXPECT_EQ(func("ab"), "abab");
}

TEST_F(LuaMapTest, ACallbackErrorIsLoggedOnceAndReachesTheHost) {
    Run("function fails(flag)\n  error('no', 0)\nend", "shell/cb");
    auto action = lua::Convert<std::function<void(bool)>>(LuaMap::Lua(), LuaMap::Get("fails"));
    EXPECT_THROW(action(false), lua::ScriptError);
    const std::string text = "no\nerror (at unknown)\nunknown (at shell/cb:2)\n";
    // One pair of entries means that the error was logged a single time, although it also travels
    // on to the host.
    EXPECT_EQ(log.Entries(), (std::vector<LogEntry>{{Level::Error, text}, {Level::Info, text}}));
}

TEST_F(LuaMapTest, ErrorTextNamesEachFrameAndHidesTheDataFolder) {
    LuaMap::dataFolderPath = "/data/app";
    const lua::CallStack stack{{"update", "/data/app/shell/main", 12, true}, {"", std::nullopt, 0, false}};
    EXPECT_EQ(LuaMap::CallStackToHumanReadableString("oops", stack),
              "oops\nupdate (at Assets/shell/main:12)\nunknown (at unknown)\n");
    // An empty stack still ends the message with a line break, whereas no stack at all returns the
    // bare message.
    EXPECT_EQ(LuaMap::CallStackToHumanReadableString("oops", lua::CallStack{}), "oops\n");
    EXPECT_EQ(LuaMap::CallStackToHumanReadableString("oops", std::nullopt), "oops");
    LuaMap::dataFolderPath.clear();
}

}  // namespace
