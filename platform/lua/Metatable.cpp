/*
 * Fills `__metatable` with a fresh one-field table, which also makes `setmetatable` refuse the
 * object.
 */
#include "platform/lua/Metatable.h"

namespace lua {

void HideMetatable(lua_State* L, int index, const char* name) {
    index = lua_absindex(L, index);
    lua_createtable(L, 0, 1);
    lua_pushstring(L, name);
    lua_setfield(L, -2, "__name");
    lua_setfield(L, index, "__metatable");
}

}  // namespace lua
