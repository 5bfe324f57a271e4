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
        Run("ok, e = pcall(fail)");
        lua_getglobal(L, "e");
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
        EXPECT_EQ(ErrorOf(c.code), std::string("test:1: ") + c.message) << c.code;
    }
}

TEST_F(ErrorsTest, AnErrorValueCollectedTwiceIsHarmless) {
    Run("box.__gc(e) box.__gc(e)");
    EXPECT_EQ(Run("return tostring(e)"), "collected error value");
    EXPECT_EQ(ErrorOf("error(e)"), "collected error value");
    Run("e = nil collectgarbage()");
}

}  // namespace
