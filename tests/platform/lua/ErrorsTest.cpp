/*
 * Checks what becomes of a host exception once a script holds it as a Lua value, and which frames
 * may use a message handler kept on the stack. The fixture catches one exception with pcall and
 * leaves the value and its metatable in globals, so scripts can call the metamethods directly. The
 * handler test turns the stacks of caught errors into short strings, so a whole call path is
 * compared at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "LuaTestState.h"
#include "platform/lua/Function.h"

namespace {

// A state where `e` holds the boxed error value of a host error, `box` its
// real metatable (host code can reach it) and `other` a plain userdata.
class ErrorsTest : public LuaTestState {
protected:
    ErrorsTest() {
        lua::PushFunction(L, [] { throw std::runtime_error("disk on fire"); });
        lua_setglobal(L, "fail");
        // Run resets the stack when it returns, so the caught value lives on only because `ok` and
        // `e` are globals.
        Run("ok, e = pcall(fail)");
        lua_getglobal(L, "e");
        // The C API ignores a `__metatable` field, which the script function getmetatable would
        // return instead.
        lua_getmetatable(L, -1);
        lua_setglobal(L, "box");
        lua_pop(L, 1);
        lua_newuserdata(L, 1);
        lua_setglobal(L, "other");
    }
};

TEST_F(ErrorsTest, ScriptsSeeOnlyAStandInForTheMetatableOfAnErrorValue) {
    EXPECT_EQ(Run("return tostring(e)"), "disk on fire");
    EXPECT_EQ(Run("local mt = getmetatable(e) return type(mt) .. tostring(mt.__gc) .. tostring(mt.__tostring)"),
              "tablenilnil");
}

TEST_F(ErrorsTest, TheMetamethodsOfAnErrorValueRefuseAnyOtherValue) {
    struct Case {
        const char* code;
        const char* message;
    };
    for (const Case& c : {
             Case{"box.__tostring(other)", "bad argument #1 to '__tostring' (lua.ErrorBox expected, got userdata)"},
             Case{"box.__tostring(1)", "bad argument #1 to '__tostring' (lua.ErrorBox expected, got number)"},
             Case{"box.__gc(other)", "bad argument #1 to '__gc' (lua.ErrorBox expected, got userdata)"},
             Case{"box.__gc()", "bad argument #1 to '__gc' (lua.ErrorBox expected, got no value)"},
         }) {
        // Run names the chunk "test" and each snippet is one line, hence the prefix "test:1: ".
        EXPECT_EQ(ErrorOf(c.code), std::string("test:1: ") + c.message) << c.code;
    }
}

TEST_F(ErrorsTest, AnErrorValueCollectedTwiceIsHarmless) {
    Run("box.__gc(e) box.__gc(e)");
    EXPECT_EQ(Run("return tostring(e)"), "collected error value");
    // ErrorOf catches only ScriptError, so this also shows that an emptied value no longer
    // rethrows the host exception.
    EXPECT_EQ(ErrorOf("error(e)"), "collected error value");
    // Dropping the global lets the collector finalize a value whose `__gc` already ran twice by
    // hand.
    Run("e = nil collectgarbage()");
}

// The call-stack text of a script error: "function@line" per frame.
std::string StackOf(const lua::ScriptError& error) {
    std::string text;
    // An error without a stack gives an empty text.
    for (const lua::StackFrame& frame : error.Stack().value_or(lua::CallStack{})) {
        text += (frame.function.empty() ? "?" : frame.function) + "@" + std::to_string(frame.line) + " ";
    }
    return text;
}

// Calls the global `name` with the message handler kept for the running frame.
std::string CallWithKeptHandler(lua_State* L, const char* name) {
    const int top = lua_gettop(L);
    lua_getglobal(L, name);
    try {
        lua::ProtectedCall(L, 0, 0, lua::KeptMessageHandler::IndexOn(L));
    } catch (const lua::ScriptError& error) {
        // A failed call must consume the function and leave no error value behind.
        EXPECT_EQ(lua_gettop(L), top);
        return StackOf(error);
    }
    return "no error";
}

using KeptMessageHandlerTest = LuaTestState;

TEST_F(KeptMessageHandlerTest, ServesEveryCallOfItsFrameButNoHostFunctionEnteredMeanwhile) {
    Run("function fails()\n  error('kept', 0)\nend\n"
        "function nested() local stack = relay() return stack end");
    // A host function: a frame of its own, which must push its own handler.
    lua::PushFunction(L, [this] {
        // Stack indices are relative to the running function, so the handler kept by the caller's
        // frame cannot be addressed here.
        EXPECT_EQ(lua::KeptMessageHandler::IndexOn(L), 0);
        lua::PushMessageHandler(L);
        const int handler = lua_gettop(L);
        lua_getglobal(L, "fails");
        try {
            lua::ProtectedCall(L, 0, 0, handler);
        } catch (const lua::ScriptError& error) {
            // Drops the handler and anything above it before the result is returned.
            lua_settop(L, handler - 1);
            return StackOf(error);
        }
        return std::string("no error");
    });
    lua_setglobal(L, "relay");
    // The thread stays on the stack of L, which keeps it from being collected, and `top` is taken
    // above it.
    lua_State* other = lua_newthread(L);
    const int top = lua_gettop(L);
    {
        const lua::KeptMessageHandler kept(L);
        EXPECT_EQ(lua::KeptMessageHandler::IndexOn(L), top + 1);
        EXPECT_EQ(lua::KeptMessageHandler::IndexOn(other), 0);
        for (int call = 0; call < 2; ++call) EXPECT_EQ(CallWithKeptHandler(L, "fails"), "error@0 ?@2 ");
        lua_getglobal(L, "nested");
        lua::ProtectedCall(L, 0, 1, lua::KeptMessageHandler::IndexOn(L));
        EXPECT_STREQ(lua_tostring(L, -1), "error@0 ?@2 relay@0 ?@4 ");
        lua_pop(L, 1);
        EXPECT_EQ(lua::KeptMessageHandler::IndexOn(L), top + 1);
    }
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_EQ(lua::KeptMessageHandler::IndexOn(L), 0);
    // A null state is accepted and leaves L without a kept handler.
    const lua::KeptMessageHandler none(nullptr);
    EXPECT_EQ(lua::KeptMessageHandler::IndexOn(L), 0);
}

}  // namespace
