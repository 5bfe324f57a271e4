/*
 * Keeps C++ callables in Lua userdata whose __gc runs their destructor. PushRawCallback stores a
 * callback as the upvalue of RawEntry, which runs it inside Guard, pushes its result and yields if
 * asked.
 */
#include "platform/lua/Function.h"

#include "platform/lua/Metatable.h"

namespace lua {

namespace detail {

void PushGcMetatable(lua_State* L, const void* key, lua_CFunction gc) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, key);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, gc);
    lua_setfield(L, -2, "__gc");
    HideMetatable(L, -1, "host function");
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}

void* CheckUpvalue(lua_State* L, int index, const void* key) {
    void* block = lua_touserdata(L, index);
    // A block already destroyed has lost its metatable, so a second finalizer call ends in the
    // argument error instead of destroying it twice.
    if (block != nullptr && lua_getmetatable(L, index) != 0) {
        lua_rawgetp(L, LUA_REGISTRYINDEX, key);
        const bool own = lua_rawequal(L, -1, -2) != 0;
        lua_pop(L, 2);
        if (own) return block;
    }
    luaL_argerror(L, index, "host function expected");
    return nullptr;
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
    // Yielding leaves this function without returning, so it waits until Guard has restored the
    // running thread and the callback's objects are destroyed.
    if (yield) return lua_yield(L, 0);
    return results;
}

}  // namespace

void PushRawCallback(lua_State* L, RawCallback callback) {
    new (lua_newuserdata(L, sizeof(RawCallback))) RawCallback(std::move(callback));
    detail::PushUpvalueMetatable<RawCallback>(L);
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, &RawEntry, 1);
}

}  // namespace lua
