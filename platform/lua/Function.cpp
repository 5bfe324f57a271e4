#include "platform/lua/Function.h"

namespace lua {


namespace detail {

void PushGcMetatable(lua_State* L, const void* key, lua_CFunction gc) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, key);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, gc);
    lua_setfield(L, -2, "__gc");
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}

}  // namespace detail

int RawResult::Push(lua_State* L) const {
    luaL_checkstack(L, static_cast<int>(values_.size()), "too many results");
    for (const Ref& value : values_) value.Push(L);
    return static_cast<int>(values_.size());
}

namespace {

int RawEntry(lua_State* L) {
    auto* callback = static_cast<RawCallback*>(lua_touserdata(L, lua_upvalueindex(1)));
    bool yield = false;
    const int results = Guard(L, [&] {
        CallContext context(L);
        RawResult result = (*callback)(context);
        yield = result.IsYield();
        return result.Push(L);
    });
    if (yield) return lua_yield(L, 0);
    return results;
}

}  // namespace

void PushRawCallback(lua_State* L, RawCallback callback) {
    new (lua_newuserdata(L, sizeof(RawCallback))) RawCallback(std::move(callback));
    static const char key = 0;
    detail::PushGcMetatable(L, &key, &detail::DestroyUpvalue<RawCallback>);
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, &RawEntry, 1);
}

}  // namespace lua
