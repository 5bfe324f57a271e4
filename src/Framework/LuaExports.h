#pragma once

#include <span>

// The Lua global API that the shell publishes, in its one order: 237 numbered
// entries, and among them the named steps that replace a function of the
// interpreter's own, extend published types and publish the reactive globals.
class LuaExports {
public:
    enum class Kind {
        NamedType,
        UnnamedType,
        TypeWithDescriptor,
        TypedFunction,
        CallbackFunction,
        ExtensionType,
        Step
    };

    // One row of the API: its number (0 for a step), its global key (a step's
    // name), its kind, and its publisher, which the module behind the row owns
    // (none while that module has not landed).
    struct Entry {
        int number;
        const char* key;
        Kind kind;
        void (*publish)(const char* key);
    };

    // Creates the interpreter and publishes the rows in order.
    static void Export();
    static std::span<const Entry> Entries();
};
