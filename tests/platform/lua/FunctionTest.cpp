/*
 * Checks how C++ callables are offered to scripts: conversion of arguments and results, default
 * values, bad-argument errors, and exceptions that travel through Lua. Each test registers a
 * callable, mostly under a global name, and then calls it from a chunk started with Run. The last
 * two tests resume a coroutine from the host instead, to see suspension and the stack of a failing
 * coroutine.
 */
#include <gtest/gtest.h>

#include "LuaTestState.h"
#include "platform/lua/Function.h"

namespace {

using FunctionTest = LuaTestState;

double Scale(double value, int times) { return value * times; }

TEST_F(FunctionTest, TypedArgumentsAndResultsAreConverted) {
    lua_pushcfunction(L, &lua::Wrap<&Scale>);
    lua_setglobal(L, "scale");
    // The optional parameter accepts a missing argument: join('c') gives "c?", and after "ab" the
    // script returns "abc?".
    lua::PushFunction(L, [](const std::string& a, std::optional<std::string> b) { return a + b.value_or("?"); });
    lua_setglobal(L, "join");
    lua::PushFunction(L, [](std::vector<int> values) {
        int sum = 0;
        for (int v : values) sum += v;
        // A tuple reaches the script as separate results, here the sum 6 and the count 3.
        return std::make_tuple(sum, static_cast<int>(values.size()));
    });
    lua_setglobal(L, "sum");

    EXPECT_EQ(Run("return scale(1.5, 4)"), "6");
    EXPECT_EQ(Run("return join('a', 'b') .. join('c')"), "abc?");
    EXPECT_EQ(Run("local s, n = sum({1, 2, 3}) return s .. '/' .. n"), "6/3");
}

TEST_F(FunctionTest, TrailingDefaultsFillAbsentAndNilArguments) {
    // The defaults line up with the last parameters: b falls back to 7 and c to "z", while a has
    // none. An explicit nil counts as absent, so f(1, nil, 'y') gives "1" + "7" + "y".
    lua::PushFunction(
        L, [](int a, int b, const std::string& c) { return std::to_string(a) + std::to_string(b) + c; },
        lua::Defaults{7, std::string("z")});
    lua_setglobal(L, "f");
    EXPECT_EQ(Run("return f(1)"), "17z");
    EXPECT_EQ(Run("return f(1, 2)"), "12z");
    EXPECT_EQ(Run("return f(1, nil, 'y')"), "17y");
}

TEST_F(FunctionTest, WrongArgumentsGiveTheStandardBadArgumentError) {
    lua_pushcfunction(L, &lua::Wrap<&Scale>);
    lua_setglobal(L, "scale");
    struct Case {
        const char* code;
        const char* message;
    };
    // The last case passes 2^40 = 1099511627776, which is too large for the int parameter and must
    // be refused, not cut down.
    for (const Case& c : {
             Case{"scale('x', 1)", "bad argument #1 to 'scale' (number expected, got string)"},
             Case{"scale(1)", "bad argument #2 to 'scale' (number expected, got no value)"},
             Case{"scale(1, 2^40)", "bad argument #2 to 'scale' (number has no integer representation)"},
         }) {
        try {
            Run(c.code);
            FAIL() << c.code;
        } catch (const lua::ScriptError& error) {
            EXPECT_EQ(error.Message(), std::string("test:1: ") + c.message);
        }
    }
}

TEST_F(FunctionTest, ScriptErrorsFromHostCodeCarryNoPositionAndGainTheStack) {
    lua::PushFunction(L, [] { throw lua::ScriptError("Function called outside a worker!"); });
    lua_setglobal(L, "fail");
    try {
        Run("local function inner() fail() end\ninner()", "shell/main");
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "Function called outside a worker!");
        ASSERT_TRUE(error.Stack());
        // Guards the three index accesses below and still allows further outer frames.
        ASSERT_GE(error.Stack()->size(), 3u);
        EXPECT_EQ((*error.Stack())[0], (lua::StackFrame{"fail", std::nullopt, 0, false}));
        EXPECT_EQ((*error.Stack())[1], (lua::StackFrame{"inner", "shell/main", 1, true}));
        EXPECT_EQ((*error.Stack())[2].line, 2);
    }
}

// A type of its own lets the test below prove that the exact exception type survives, not just its
// base class.
struct HostFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST_F(FunctionTest, HostErrorsCrossLuaUntouched) {
    lua::PushFunction(L, [] { throw HostFailure("disk on fire"); });
    lua_setglobal(L, "fail");
    // Even a script's pcall and rethrow keeps the host error as it was.
    EXPECT_THROW(Run("local ok, e = pcall(fail) error(e)"), HostFailure);
}

TEST_F(FunctionTest, InnerErrorsSurviveTheTripThroughLua) {
    lua::PushFunction(L, [] {
        throw lua::ScriptError("outer", std::make_shared<lua::ScriptError>("inner"));
    });
    lua_setglobal(L, "fail");
    try {
        Run("fail()");
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "outer");
        // Stops the test before a null inner error would be dereferenced.
        ASSERT_NE(error.Inner(), nullptr);
        EXPECT_EQ(error.Inner()->Message(), "inner");
    }
}

TEST_F(FunctionTest, RawCallbacksSeeTheCallingCoroutineAndCanSuspendIt) {
    lua_State* seen = nullptr;
    // Captures `seen` by reference, which holds because the callback is called only while this
    // test body runs.
    lua::PushRawCallback(L, [&](lua::CallContext& context) {
        seen = context.Thread();
        // Returns its first argument if there is one and suspends the caller otherwise, so one
        // callback covers both outcomes.
        return context.Count() > 0 ? lua::RawResult::Value(context.Arg(1)) : lua::RawResult::Yield();
    });
    lua_setglobal(L, "wait");
    EXPECT_EQ(Run("return wait(5)"), "5");

    Run("co = coroutine.create(function() local got = wait() return 'resumed with ' .. got end)");
    lua_getglobal(L, "co");
    // The global `co` and the stack slot both keep the coroutine alive while the host uses the raw
    // pointer.
    lua_State* co = lua_tothread(L, -1);
    EXPECT_EQ(lua::Resume(co, L, 0), LUA_YIELD);
    EXPECT_EQ(seen, co);
    // The value pushed here becomes the result of the suspended wait(), so `got` is "x".
    lua_pushstring(co, "x");
    EXPECT_EQ(lua::Resume(co, L, 1), LUA_OK);
    EXPECT_STREQ(lua_tostring(co, -1), "resumed with x");
}

TEST_F(FunctionTest, ErrorsInsideCoroutinesKeepTheCoroutineStack) {
    Run("co = coroutine.create(function()\n  error('boom', 0)\nend)");
    lua_getglobal(L, "co");
    lua_State* co = lua_tothread(L, -1);
    try {
        // A failing coroutine makes Resume throw instead of returning a status.
        lua::Resume(co, L, 0);
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "boom");
        ASSERT_TRUE(error.Stack());
        ASSERT_EQ(error.Stack()->size(), 2u);
        EXPECT_EQ((*error.Stack())[1].line, 2);
    }
}

}  // namespace
