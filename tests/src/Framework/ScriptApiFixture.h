#pragma once

#include <string>

#include "Framework/LuaExports.h"
#include "platform/engine/frame/Engine.h"
#include "support/ShellLua.h"

namespace script_api_test {

// A live engine and the whole Lua API published, as the scripts see it.
class ScriptApiFixture : public testing_support::ShellLua {
protected:
    ScriptApiFixture() {
        LuaExports::Export();
        log.Clear();
    }

    engine::Engine engine;
};

// A chunk and what it returns, as text.
struct LuaCase {
    const char* code;
    const char* expected;
};

}  // namespace script_api_test
