/*
 * Walks the content depth first, with path_ holding the tables from the top one down to the
 * current one. Walk hands each value it reads to Visit, which walks a nested table in turn and
 * compares a reactive state with the destination. A cycle or a bad nested key throws, while an
 * overlap only sets a flag, so the walk goes on and can still throw later.
 */
#include "Framework/Lua/Reactive/ContentCheck.h"

#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/Reactive/WalkDepth.h"
#include "platform/lua/ScriptError.h"

namespace Reactive {

namespace {

bool IsSelfOrAncestorOf(const ReactiveState* ancestor, const ReactiveState* state) {
    for (; state != nullptr; state = state->Parent()) {
        if (state == ancestor) return true;
    }
    return false;
}

}  // namespace

// Siblings don't overlap: neither is on the other's parent chain.
bool ContentCheck::SubtreesOverlap(const ReactiveState* a, const ReactiveState* b) {
    return IsSelfOrAncestorOf(a, b) || IsSelfOrAncestorOf(b, a);
}

bool ContentCheck::ReadsDestination(int table) {
    path_.push_back({lua_topointer(L_, table), {}, 0});
    Walk(table, true);
    return readsDestination_;
}

void ContentCheck::Walk(int table, bool top) {
    WalkDepth::Enter(L_, static_cast<int>(path_.size()), "ReplaceContent");
    const int length = static_cast<int>(lua_rawlen(L_, table));
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L_, table, i);
        Visit(lua_gettop(L_), {}, i);
        lua_pop(L_, 1);
    }
    lua_pushnil(L_);
    while (lua_next(L_, table) != 0) {
        const int keyType = lua_type(L_, -2);
        if (keyType == LUA_TSTRING) {
            size_t size = 0;
            // The key is already a string, so lua_tolstring doesn't convert it in place, which
            // would confuse lua_next.
            const char* name = lua_tolstring(L_, -2, &size);
            Visit(lua_gettop(L_), std::string_view(name, size), 0);
        } else if (keyType != LUA_TNUMBER && !top) {
            // The top table's keys are checked while it is copied.
            throw lua::ScriptError("ReplaceContent: a non string key found in table");
        }
        lua_pop(L_, 1);
    }
}

void ContentCheck::Visit(int value, std::string_view name, lua_Integer position) {
    if (lua_istable(L_, value)) {
        const void* table = lua_topointer(L_, value);
        // Only the current path is searched, so a table held twice by siblings passes. If
        // content.a.b is content.a itself, the match is at i = 1 and the message says "content.a.b
        // is content.a".
        for (std::size_t i = 0; i < path_.size(); ++i) {
            if (path_[i].table == table) {
                throw lua::ScriptError("ReplaceContent: a table that contains itself found in table (" +
                                       PathText(path_.size()) + StepText({table, name, position}) + " is " +
                                       PathText(i + 1) + ")");
            }
        }
        path_.push_back({table, name, position});
        Walk(value, false);
        path_.pop_back();
    } else if (const ReactiveState* state = ReactiveState::AsReactiveState(L_, value)) {
        if (SubtreesOverlap(state, &destination_)) readsDestination_ = true;
    }
}

std::string ContentCheck::StepText(const Step& step) {
    // Positions start at 1, so 0 marks a named key.
    if (step.position != 0) return "[" + std::to_string(step.position) + "]";
    return "." + std::string(step.name);
}

std::string ContentCheck::PathText(std::size_t steps) const {
    std::string text = "content";
    // Step 0 is the top table, already written as "content".
    for (std::size_t i = 1; i < steps; ++i) text += StepText(path_[i]);
    return text;
}

}  // namespace Reactive
