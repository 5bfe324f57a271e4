// The Lua face of ReactiveStateIterator: a callable that only steps.
#include "Framework/Lua/Reactive/ReactiveStateIterator.h"

namespace Reactive {

namespace {

int Call(lua_State* L) {
    return lua::Guard(L, [L] {
        auto* iterator = static_cast<ReactiveStateIterator*>(
            lua::host::Check(L, 1, lua::TypeOf<ReactiveStateIterator>()));
        if (iterator == nullptr) luaL_argerror(L, 1, "ReactiveStateIterator expected, got nil");
        return iterator->Step(L);
    });
}

int Index(lua_State* L) {
    lua_pushnil(L);
    return 1;
}

}  // namespace

void DescribeLuaType(lua::Class<ReactiveStateIterator>& type) { type.Meta("__call", &Call).Index(&Index); }

}  // namespace Reactive
