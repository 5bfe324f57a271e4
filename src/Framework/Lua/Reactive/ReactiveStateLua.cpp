// The Lua face of ReactiveState: a userdata that answers indexing, assignment,
// the length, pairs, ipairs and tostring itself. Lua 5.2's generic `for` calls
// the value it is given, so `for k, v in rs do` steps through the state's call.
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/Reactive/ReactiveStateIterator.h"

namespace Reactive {

using OrvexGames::LuaMap;

namespace {

ReactiveState& Self(lua_State* L) {
    auto* state = static_cast<ReactiveState*>(lua::host::Check(L, 1, lua::TypeOf<ReactiveState>()));
    if (state == nullptr) luaL_argerror(L, 1, "Reactive.ReactiveState expected, got nil");
    return *state;
}

int Index(lua_State* L) {
    return lua::Guard(L, [L] {
        Self(L).PushItem(L, 2);
        return 1;
    });
}

int NewIndex(lua_State* L) {
    return lua::Guard(L, [L] {
        Self(L).SetIndex(L, 2, 3);
        return 0;
    });
}

int Len(lua_State* L) {
    return lua::Guard(L, [L] {
        lua_pushinteger(L, Self(L).GetArrayLen(true));
        return 1;
    });
}

int PushIterator(lua_State* L, ReactiveStateIterator::EEnumerationType type) {
    return lua::Guard(L, [L, type] {
        lua::Stack<ReactiveStateIterator>::Push(L, ReactiveStateIterator(Self(L).shared_from_this(), type));
        return 1;
    });
}

int Pairs(lua_State* L) { return PushIterator(L, ReactiveStateIterator::EEnumerationType::Full); }

int IPairs(lua_State* L) { return PushIterator(L, ReactiveStateIterator::EEnumerationType::NumericOnly); }

int ToString(lua_State* L) {
    return lua::Guard(L, [L] {
        const std::string text = Self(L).GetContentAsString();
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    });
}

// Called as the generic `for` calls its iterator: (state, nil, last key).
int Call(lua_State* L) {
    return lua::Guard(L, [L] { return ReactiveStateIterator::StepAfter(L, Self(L), 3); });
}

}  // namespace

void DescribeLuaType(lua::Class<ReactiveState>& type) {
    type.Index(&Index)
        .NewIndex(&NewIndex)
        .Meta("__len", &Len)
        .Meta("__pairs", &Pairs)
        .Meta("__ipairs", &IPairs)
        .Meta("__tostring", &ToString)
        .Meta("__call", &Call);
}

void ReactiveState::RegisterLuaType() {
    LuaMap::RegisterType<ReactiveStateIterator>();
    LuaMap::RegisterType<ReactiveState>();
    LuaMap::reactiveContentText = [](lua_State* L, int index) -> std::optional<std::string> {
        if (ReactiveState* state = AsReactiveState(L, index)) return state->GetContentAsString();
        return std::nullopt;
    };
}

}  // namespace Reactive
