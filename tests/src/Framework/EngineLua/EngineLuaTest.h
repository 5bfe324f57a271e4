#pragma once

#include <string>

#include "platform/engine/frame/Engine.h"
#include "support/ShellLua.h"

namespace engine_lua_test {

// A live engine and its Lua types published under their global keys, in the
// registry's order.
class EngineLuaTest : public testing_support::ShellLua {
protected:
    EngineLuaTest();

    // The message of the script error `code` raises; empty (and a failure) when it raises none.
    std::string ErrorOf(const std::string& code);

    engine::Engine engine;
};

// A chunk and what it returns, as text.
struct LuaCase {
    const char* code;
    const char* expected;
};

}  // namespace engine_lua_test
