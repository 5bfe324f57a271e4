#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace OrvexGames {

// JSON text read into Lua values: objects and arrays as tables, numbers,
// strings, booleans, and null as the reader's null value, which keeps the
// place of a null in an array and which the wire writer writes as null.
class LuaJsonReader {
public:
    // Pushes the table of JSON text whose top level is an object or an array.
    // Otherwise pushes nothing, sets `error` and returns false.
    static bool Push(lua_State* L, std::string_view text, std::string& error);

    static void PushNull(lua_State* L);
    static bool IsNull(lua_State* L, int index);
};

}  // namespace OrvexGames
