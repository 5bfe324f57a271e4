#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

// A fresh sandboxed state per test, with a helper to run a chunk.
class LuaTestState : public ::testing::Test {
protected:
    LuaTestState() : L(lua::NewSandboxedState()) {}
    ~LuaTestState() override { lua_close(L); }

    // Runs `code` and returns its first result as Lua's tostring, "" for none.
    std::string Run(const std::string& code, const std::string& chunk = "test") {
        const int top = lua_gettop(L);
        lua::Compile(L, code, chunk);
        lua::ProtectedCall(L, 0, 1);
        std::string result;
        if (!lua_isnil(L, -1)) result = luaL_tolstring(L, -1, nullptr), lua_pop(L, 1);
        lua_settop(L, top);
        return result;
    }

    // The message of the script error the chunk raises; "no error" when none.
    std::string ErrorOf(const std::string& code) {
        const int top = lua_gettop(L);
        try {
            Run(code);
        } catch (const lua::ScriptError& error) {
            lua_settop(L, top);
            return error.Message();
        }
        return "no error";
    }

    lua_State* L;
};
