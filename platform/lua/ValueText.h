#pragma once

#include <lua.hpp>

#include <string>

namespace lua {

// The one-line renderings of a Lua value that messages and logs use.

// Debug text: strings quoted, numbers and booleans as written, nil as nil,
// anything else as Lua's own tostring (with the host type's name for host objects).
std::string DebugText(lua_State* L, int index);

// General text: as the debug text, but tables, functions, coroutines and
// userdata only by their kind.
std::string GeneralText(lua_State* L, int index);

// Print text of a table key: a string without quotes, a number as Lua prints it.
std::string PrintText(lua_State* L, int index);

// A number as Lua prints it.
std::string NumberText(lua_Number number);

}  // namespace lua
