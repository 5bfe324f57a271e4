#pragma once

#include "platform/lua/Function.h"

// The Lua global API that the shell publishes.
class LuaExports {
public:
    // Creates the interpreter and publishes the whole API, in its one order.
    static void Export();

    // The scripts' "coroutine.resume": the coroutine's values without a leading
    // success flag; nil after a script error, which is logged.
    static lua::RawResult CoroutineResume(lua::CallContext& context);
    // Puts CoroutineResume in place of the interpreter's own.
    static void ReplaceCoroutineResume();
};
