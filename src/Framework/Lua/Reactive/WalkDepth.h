#pragma once

#include <lua.hpp>

#include <string_view>

#include "platform/lua/Limits.h"

namespace Reactive {

// The walks through nested tables and states (content copies and their
// snapshots, ToTable, content texts, matching) go one host call deeper for
// each level of nesting, holding values on the Lua stack of the running thread
// as they go. Each level makes sure of the stack room a host function is given
// when called, so a walk in a coroutine, whose stack starts small, never runs
// past it; and a walk stops at the interop's table depth limit rather than
// exhaust either stack.
class WalkDepth {
public:
    static constexpr int kMaxDepth = lua::kMaxTableDepth;

    // Before `walk` goes into a table or state `depth` levels down (the top one
    // is 1): a script error past the limit or when the stack cannot grow.
    static void Enter(lua_State* L, int depth, std::string_view walk);
};

}  // namespace Reactive
