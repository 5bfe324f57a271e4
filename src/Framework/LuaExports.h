#pragma once

#include <span>

#include "platform/lua/Function.h"

// The Lua global API that the shell publishes, in its one order.
class LuaExports {
public:
    enum class Kind { NamedType, UnnamedType, TypeWithDescriptor, TypedFunction, CallbackFunction };

    // One global of the API: its place in the order, its key, its kind and
    // what publishes it (none while the part behind it has not landed).
    struct Entry {
        int number;
        const char* key;
        Kind kind;
        void (*publish)(const char* key);
    };

    // Creates the interpreter and publishes the whole API.
    static void Export();
    static std::span<const Entry> Entries();

    // The scripts' "coroutine.resume": the coroutine's values without a leading
    // success flag; nil after a script error, which is logged.
    static lua::RawResult CoroutineResume(lua::CallContext& context);
    // Puts CoroutineResume in place of the interpreter's own.
    static void ReplaceCoroutineResume();
};
