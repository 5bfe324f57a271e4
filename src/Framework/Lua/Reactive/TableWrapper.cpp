/*
 * Reads a plain Lua table by raw access, so its metamethods do not run. Each read pushes the table
 * from its reference and works on the running thread's stack, except Push, which leaves its value
 * on the stack the caller names.
 */
#include "Framework/Lua/Reactive/TableWrapper.h"

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/StackTop.h"

namespace Reactive {

using OrvexGames::LuaMap;

int TableWrapper::Length() {
    lua_State* L = LuaMap::Thread();
    table_.Push(L);
    const int length = static_cast<int>(lua_rawlen(L, -1));
    lua_pop(L, 1);
    return length;
}

lua::Ref TableWrapper::Get(int i) {
    lua_State* L = LuaMap::Thread();
    table_.Push(L);
    lua_rawgeti(L, -1, i + 1);
    lua::Ref value = lua::Ref::Pop(L);
    lua_pop(L, 1);
    return value;
}

lua::Ref TableWrapper::Get(std::string_view s) {
    lua_State* L = LuaMap::Thread();
    Push(L, s);
    return lua::Ref::Pop(L);
}

void TableWrapper::Push(lua_State* L, std::string_view s) {
    table_.Push(L);
    lua_pushlstring(L, s.data(), s.size());
    lua_rawget(L, -2);
    // Takes the table out from under the value, leaving just the value.
    lua_remove(L, -2);
}

void TableWrapper::StringValuePairs(bool throwOnBadKey, std::string_view message, const PairVisitor& visit) {
    lua_State* L = LuaMap::Thread();
    const lua::StackTop balance(L);
    table_.Push(L);
    const int table = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        const int keyType = lua_type(L, -2);
        // Only real string keys are converted: lua_tolstring would change a number key in place
        // and confuse lua_next.
        if (keyType == LUA_TSTRING) {
            size_t length = 0;
            const char* key = lua_tolstring(L, -2, &length);
            if (!visit(std::string_view(key, length), lua::Ref(L, -1))) return;
        } else if (keyType != LUA_TNUMBER && throwOnBadKey) {
            throw lua::ScriptError(std::string(message) + ": a non string key found in table");
        }
        // Drops the value but keeps the key, from which lua_next continues.
        lua_pop(L, 1);
    }
}

}  // namespace Reactive
