#pragma once

#include <lua.hpp>

#include <string>

#include "platform/lua/ScriptError.h"

namespace lua {

// How deep host code follows tables inside tables: a walker refuses deeper
// ones with TooDeepError rather than run out of C stack.
inline constexpr int kMaxTableDepth = 200;

inline ScriptError TooDeepError() {
    return ScriptError("table nested deeper than " + std::to_string(kMaxTableDepth) + " levels");
}

// Makes room for `slots` more values on the stack of `L`: a C function is
// only given LUA_MINSTACK, a coroutine starts small. A script error when
// the stack cannot grow.
inline void ReserveStack(lua_State* L, int slots) {
    if (lua_checkstack(L, slots) == 0) throw ScriptError("stack overflow");
}

}  // namespace lua
