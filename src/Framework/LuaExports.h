#pragma once

#include "platform/lua/Function.h"

// The Lua global API that the shell publishes.
class LuaExports {
public:
    // The scripts' "coroutine.resume": the coroutine's values without a leading
    // success flag; nil after a script error, which is logged.
    static lua::RawResult CoroutineResume(lua::CallContext& context);
    // Puts CoroutineResume in place of the interpreter's own.
    static void ReplaceCoroutineResume();
};
