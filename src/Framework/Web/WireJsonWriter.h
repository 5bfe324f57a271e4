#pragma once

#include <string>

struct lua_State;

namespace OrvexGames {

// The JSON text that servers receive for a Lua table. A table with a sequence
// is an array of its values 1 to its length (nil as null); any other table is
// an object of its pairs with string keys. Values that JSON cannot hold
// (functions, userdata, threads) are left out. Strings are escaped as the
// servers expect, "/" included, and every control character; numbers take the
// shortest form that reads back the same, NaN and infinities are null.
class WireJsonWriter {
public:
    // The table at `index`. A table that contains itself, or one nested too
    // deep, is a script error.
    static std::string Write(lua_State* L, int index);
};

}  // namespace OrvexGames
