#pragma once

#include <lua.hpp>

namespace lua {

// Keeps the host metatable at `index` out of scripts' reach: getmetatable
// gives a stand-in that only tells `name`, so no script can call a
// metamethod by hand or replace one.
void HideMetatable(lua_State* L, int index, const char* name);

}  // namespace lua
