/*
 * Checks how a Lua function wrapped as a callback behaves in a validation pass. Each test defines
 * functions with Run, queues callbacks through Invalidate or the fixture's Reactive, and lets Pass
 * run what is queued. Results come back as Lua globals read by Run and as log entries. Callbacks
 * run in the order they were queued, and the tests about errors depend on that order.
 */
#include <gtest/gtest.h>

#include "ReactiveFixture.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveLuaCallback;
using testing_support::LogEntry;
using Level = engine::LogLevel;

class ReactiveLuaCallbackTest : public reactive_test::ReactiveFixture {};

TEST_F(ReactiveLuaCallbackTest, CallsItsFunctionWithItsFixedArgument) {
    // Counting with select('#', ...) tells a missing argument from an explicit nil, so "0nil"
    // means nothing was passed.
    Run("function record(...) calls = (calls or '') .. select('#', ...) .. tostring((...)) .. ' ' return 'ignored' end");
    auto none = std::make_shared<ReactiveLuaCallback>(LuaMap::Get("record"));
    auto one = std::make_shared<ReactiveLuaCallback>(LuaMap::Get("record"), LuaMap::ToLua(std::string("arg")));
    Manager().Invalidate(none);
    Manager().Invalidate(one);
    Pass();
    EXPECT_EQ(Run("return calls"), "0nil 1arg ");
}

TEST_F(ReactiveLuaCallbackTest, AScriptErrorIsLoggedWithItsCallStackAndEndsThePass) {
    Run("function fails()\n  error('broken', 0)\nend", "shell/handler");
    Reactive("fails");
    auto behind = Reactive("function() ran = true end");
    EXPECT_THROW(Pass(), lua::ScriptError);
    const std::string text = "broken\nerror (at unknown)\nunknown (at shell/handler:2)\n";
    EXPECT_EQ(log.Entries(), (std::vector<LogEntry>{{Level::Error, text}, {Level::Info, text}}));
    // The exception left the pass before this second callback ran, so it is still queued.
    EXPECT_TRUE(behind->IsInList());
    EXPECT_EQ(Run("return ran"), "");
}

TEST_F(ReactiveLuaCallbackTest, EveryCallOfAPassLogsItsErrorWithItsOwnStackAndThePassLeavesTheStackAsItWas) {
    // A host function called by a handler calls back into Lua: a call from a frame of its own.
    LuaMap::RegisterFunction("relay", [](const std::function<void()>& callback) { callback(); });
    Run("function inner()\n  error('inner', 0)\nend\n"
        "function outer()\n  pcall(relay, inner)\nend\n"
        "function fails()\n  error('outer', 0)\nend",
        "shell/handlers");
    Reactive("outer");
    Reactive("function() ran = true end");
    Reactive("fails");
    lua_State* L = LuaMap::Lua();
    lua_pushliteral(L, "below the pass");
    const int top = lua_gettop(L);
    EXPECT_THROW(Pass(), lua::ScriptError);
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_STREQ(lua_tostring(L, -1), "below the pass");
    lua_pop(L, 1);
    EXPECT_EQ(Run("return ran"), "true");
    const std::string inner = "inner\nerror (at unknown)\nunknown (at shell/handlers:2)\nunknown (at unknown)\n"
                              "pcall (at unknown)\nunknown (at shell/handlers:5)\n";
    const std::string outer = "outer\nerror (at unknown)\nunknown (at shell/handlers:8)\n";
    EXPECT_EQ(log.Entries(), (std::vector<LogEntry>{{Level::Error, inner},
                                                    {Level::Info, inner},
                                                    {Level::Error, outer},
                                                    {Level::Info, outer}}));
}

TEST_F(ReactiveLuaCallbackTest, AValueThatIsNoFunctionFailsOnlyWhenRun) {
    auto handler = std::make_shared<ReactiveLuaCallback>(LuaMap::ToLua(5));
    Manager().Invalidate(handler);
    EXPECT_THROW(Pass(), std::invalid_argument);
}

TEST_F(ReactiveLuaCallbackTest, StoppedItLetsGoOfItsFunctionAndRunsNothing) {
    // work holds sentinel as an upvalue, so the finalizer sets freed only once nothing refers to
    // the function any more.
    Run("do local sentinel = setmetatable({}, { __gc = function() freed = true end }) "
        "function work() runs = (runs or 0) + 1 local _ = sentinel end end");
    auto handler = Reactive("work");
    Pass();
    Run("work = nil collectgarbage() collectgarbage()");
    EXPECT_EQ(Run("return freed"), "");
    Manager().StopTracking(handler);
    Run("collectgarbage() collectgarbage()");
    EXPECT_EQ(Run("return freed"), "true");
    Manager().Invalidate(handler);
    Pass();
    EXPECT_EQ(Run("return runs"), "1");
}

}  // namespace
