/*
 * Turns a Lua value into one line of text at three levels of detail. DebugText switches on the
 * value's type and passes whatever is not nil, a boolean, a number or a string to ToStringOf;
 * GeneralText and PrintText handle their own special cases first and fall back to DebugText. The
 * value stays on the stack, and whatever a helper pushes is popped again before it returns.
 */
#include "platform/lua/ValueText.h"

#include <cstdio>

namespace lua {

namespace {

// luaL_getmetafield pushes nothing when the field is missing, so only the found case has a value
// to pop.
bool HasMetafield(lua_State* L, int index, const char* name) {
    if (luaL_getmetafield(L, index, name) == 0) return false;
    lua_pop(L, 1);
    return true;
}

std::string ToStringOf(lua_State* L, int index) {
    // The pushes below would shift a relative index such as -1 to another value.
    index = lua_absindex(L, index);
    // Host objects without a __tostring of their own show their type's name.
    if (lua_type(L, index) == LUA_TUSERDATA && !HasMetafield(L, index, "__tostring") &&
        luaL_getmetafield(L, index, "__name") != 0) {
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        char address[32];
        std::snprintf(address, sizeof address, ": %p", lua_touserdata(L, index));
        return text + address;
    }
    size_t length = 0;
    const char* text = luaL_tolstring(L, index, &length);
    std::string result(text, length);
    lua_pop(L, 1);
    return result;
}

}  // namespace

std::string NumberText(lua_Number number) {
    char text[LUAI_MAXNUMBER2STR];
    const int length = lua_number2str(text, number);
    return std::string(text, static_cast<size_t>(length));
}

std::string DebugText(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return "nil";
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) ? "true" : "false";
        case LUA_TNUMBER:
            return NumberText(lua_tonumber(L, index));
        case LUA_TSTRING: {
            size_t length = 0;
            const char* text = lua_tolstring(L, index, &length);
            return "\"" + std::string(text, length) + "\"";
        }
        default:
            return ToStringOf(L, index);
    }
}

// A table gives just "table", and both kinds of userdata give "userdata"; no __tostring metamethod
// runs for them.
std::string GeneralText(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TTABLE:
        case LUA_TFUNCTION:
        case LUA_TTHREAD:
        case LUA_TUSERDATA:
        case LUA_TLIGHTUSERDATA:
            return luaL_typename(L, index);
        default:
            return DebugText(L, index);
    }
}

std::string PrintText(lua_State* L, int index) {
    // The type is checked first because lua_tolstring turns a number into a string in place, and
    // doing that to a key during a table traversal would confuse lua_next.
    if (lua_type(L, index) == LUA_TSTRING) {
        size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    return DebugText(L, index);
}

}  // namespace lua
