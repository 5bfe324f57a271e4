/*
 * Turns JSON text into Lua values. Push parses the text completely before it touches the Lua
 * stack, then PushValue builds the tables recursively, leaving one value on the stack per call.
 * PushNull and IsNull agree on one marker for null, a light userdata holding a null pointer.
 */
#include "Framework/Web/LuaJsonReader.h"

#include <lua.hpp>

#include "Framework/Lua/BoundedJson.h"
#include "platform/lua/Limits.h"

namespace OrvexGames {

namespace {

using Json = nlohmann::ordered_json;

void PushValue(lua_State* L, const Json& value) {
    // Reserved again at each level, because the unfinished outer tables and their keys stay on the
    // stack during the recursion.
    lua::ReserveStack(L, 3);
    switch (value.type()) {
        case Json::value_t::object:
            lua_createtable(L, 0, static_cast<int>(value.size()));
            for (const auto& [key, member] : value.items()) {
                lua_pushlstring(L, key.data(), key.size());
                PushValue(L, member);
                // The key was pushed before its value, so the table lies at -3.
                lua_rawset(L, -3);
            }
            break;
        case Json::value_t::array: {
            lua_createtable(L, static_cast<int>(value.size()), 0);
            int position = 0;
            for (const Json& element : value) {
                PushValue(L, element);
                // Lua arrays start at 1: [7, null] gives t[1] = 7 and the null marker in t[2]. A
                // nil there would leave a hole.
                lua_rawseti(L, -2, ++position);
            }
            break;
        }
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            lua_pushlstring(L, text.data(), text.size());
            break;
        }
        case Json::value_t::boolean:
            lua_pushboolean(L, value.get<bool>());
            break;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            lua_pushnumber(L, value.get<lua_Number>());
            break;
        default:
            LuaJsonReader::PushNull(L);
    }
}

}  // namespace

bool LuaJsonReader::Push(lua_State* L, std::string_view text, std::string& error) {
    const std::optional<Json> json = ParseBoundedJson(text, &error);
    if (!json) return false;
    // A bare value such as 42 is valid JSON but is refused here, before anything is pushed.
    if (!json->is_object() && !json->is_array()) {
        error = "JSON text that is neither an object nor an array";
        return false;
    }
    PushValue(L, *json);
    return true;
}

void LuaJsonReader::PushNull(lua_State* L) { lua_pushlightuserdata(L, nullptr); }

bool LuaJsonReader::IsNull(lua_State* L, int index) {
    return lua_islightuserdata(L, index) && lua_touserdata(L, index) == nullptr;
}

}  // namespace OrvexGames
