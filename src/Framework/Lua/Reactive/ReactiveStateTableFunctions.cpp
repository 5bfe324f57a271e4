// The scripts' table functions over reactive states. "insert", "remove",
// "concat" and "unpack" take the interpreter's own place: a call on anything
// but a state goes straight on to the interpreter's function, on the same
// stack, so its results and messages stay the interpreter's. "find", "match"
// and "map" are new and take tables and states alike.
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/Reactive/WalkDepth.h"
#include "platform/lua/Function.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/ValueText.h"

namespace Reactive {

namespace {

// Raised as script errors, without a position.
int Fail(lua_State* L, const std::string& message) {
    // The throw happens inside Guard because a C++ exception must not pass through the
    // interpreter's own frames. The lambda never returns, so its int result is spelled out; it
    // would otherwise be deduced as void.
    return lua::Guard(L, [&]() -> int { throw lua::ScriptError(message); });
}

int CountError(lua_State* L, const char* message, int count) {
    return Fail(L, message + std::to_string(count));
}

// The interpreter's own function, kept as the first upvalue, called in the
// place of the caller's.
int CallOriginal(lua_State* L) { return lua_tocfunction(L, lua_upvalueindex(1))(L); }

// Null means "not a state". Insert, remove, concat and unpack then call the interpreter's
// function, while find goes on to accept a plain table. The type test comes first, so only
// userdata is put to AsReactiveState.
ReactiveState* StateArgument(lua_State* L) {
    return lua_type(L, 1) == LUA_TUSERDATA ? ReactiveState::AsReactiveState(L, 1) : nullptr;
}

// The interpreter's integer argument check, naming the table function.
int CheckInt(lua_State* L, int index, const char* function) {
    int isNumber = 0;
    const lua_Integer value = lua_tointegerx(L, index, &isNumber);
    // A failed conversion yields 0, which is also a valid argument, so only the flag tells them
    // apart. Numeric strings convert: "3" gives 3. The error is thrown, so callers must be inside
    // Guard.
    if (isNumber == 0) {
        throw lua::ScriptError("bad argument #" + std::to_string(index) + " to '" + function + "' (number expected, got " +
                               luaL_typename(L, index) + ")");
    }
    return static_cast<int>(value);
}

int OptInt(lua_State* L, int index, const char* function, int fallback) {
    return lua_isnoneornil(L, index) ? fallback : CheckInt(L, index, function);
}

// Calls the function at `function` with the value and its position, through
// the interpreter: its errors go on as they are.
bool Passes(lua_State* L, int function, const lua::Ref& value, int position) {
    lua_pushvalue(L, function);
    value.Push(L);
    lua_pushinteger(L, position);
    lua_call(L, 2, 1);
    // The result is judged as Lua judges conditions: only nil and false fail, while 0 and the
    // empty string pass. It is read before the pop, which leaves the stack as it was found.
    const bool passes = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return passes;
}

// True only for functions written in Lua. TableFind therefore refuses a C function such as print
// as its second argument, whereas TableRemove calls whatever it is given.
bool IsLuaFunction(lua_State* L, int index) { return lua_isfunction(L, index) && !lua_iscfunction(L, index); }

// --- the interpreter's four ------------------------------------------------------

int TableInsert(lua_State* L) {
    const int count = lua_gettop(L);
    // The count is checked before the kind of argument 1, so it holds for plain tables too. A
    // state given alone passes here but fails in CheckInt below, because its second argument is
    // missing.
    if (count < 1 || count > 3) return CountError(L, "expected 2 arguments, got ", count);
    ReactiveState* rs = StateArgument(L);
    if (rs == nullptr) return CallOriginal(L);
    return lua::Guard(L, [&] {
        int position = 0;
        int value = 3;
        if (count == 2) {
            position = rs->GetArrayLen(false) + 1;
            value = 2;
        } else {
            position = CheckInt(L, 2, "table.insert");
        }
        // Positions below 1 count from the end, with 0 meaning just past it. With a length of 3, 0
        // becomes 4 and appends, and -1 becomes 3.
        if (position < 1) position += rs->GetArrayLen(false) + 1;
        rs->Insert(L, position, value);
        return 0;
    });
}

int TableRemove(lua_State* L) {
    const int count = lua_gettop(L);
    if (count < 1 || count > 2) return CountError(L, "expected 2 arguments, got ", count);
    ReactiveState* rs = StateArgument(L);
    if (rs == nullptr) return CallOriginal(L);
    return lua::Guard(L, [&] {
        const int how = lua_type(L, 2);
        // A string is taken as a position too, and CheckInt refuses it unless it is numeric. An
        // explicit nil still makes the count 2, so it is not treated as a missing position and
        // goes to the branch below.
        if (count == 1 || how == LUA_TNUMBER || how == LUA_TSTRING) {
            const int length = rs->GetArrayLen(false);
            int position = count == 1 ? length : CheckInt(L, 2, "table.remove");
            // With a length of 3, -1 becomes 3 and -3 becomes 1. Unlike in insert, 0 stays 0.
            if (position < 0) position += length + 1;
            // The limit is the number of slots held. The size is cast to int so that a negative
            // position is compared as negative rather than as a huge unsigned number.
            if (position > static_cast<int>(rs->ArrayPart.size())) throw lua::ScriptError("index is out of range");
            rs->RemoveAt(position).Push(L);
            return 1;
        }
        const lua::Ref pattern(L, 2);
        const bool byPattern = ReactiveState::IsTableLike(L, 2);
        const std::vector<lua::Ref> removed = rs->RemoveAll([&](const lua::Ref& value, int position) {
            // Argument 2 stays at the bottom of the stack throughout, so its index remains good
            // while Passes pushes and pops above it.
            if (!byPattern) return Passes(L, 2, value, position);
            // A value that is no table or state has no fields to match.
            const auto element = ReactiveState::WrapTableLike(value);
            return element != nullptr && ReactiveState::Match(*element, pattern);
        });
        // The removed values come back in a plain Lua table, shifted from C++ index 0 to Lua key
        // 1. When nothing matched, the table is empty rather than nil.
        lua_createtable(L, static_cast<int>(removed.size()), 0);
        for (std::size_t i = 0; i < removed.size(); ++i) {
            removed[i].Push(L);
            lua_rawseti(L, -2, static_cast<int>(i) + 1);
        }
        return 1;
    });
}

// A range of positions: `start` and `end` as given, else 1 and the length.
// A start of 0 or less counts back from the length, as does a negative end.
struct Range {
    int start;
    int end;
};

Range RangeOf(lua_State* L, ReactiveState& rs, int startIndex, const char* function) {
    int start = OptInt(L, startIndex, function, 1);
    // The end argument always follows the start: arguments 3 and 4 for concat, 2 and 3 for unpack.
    int end = lua_isnoneornil(L, startIndex + 1) ? rs.GetArrayLen(true) : CheckInt(L, startIndex + 1, function);
    if (start <= 0) start = rs.GetArrayLen(true) - start;
    // With a length of 5, an end of -1 becomes 5 and -2 becomes 4. An end of 0 stays 0, which
    // makes the range empty for a start of 1 or more.
    if (end < 0) end += rs.GetArrayLen(true) + 1;
    return {start, end};
}

int TableConcat(lua_State* L) {
    const int count = lua_gettop(L);
    if (count < 1 || count > 4) return CountError(L, "expected 4 arguments, got ", count);
    ReactiveState* rs = StateArgument(L);
    if (rs == nullptr) return CallOriginal(L);
    return lua::Guard(L, [&] {
        std::string separator;
        // A separator of another type is ignored without an error, and the elements are joined
        // with nothing between them. The size is taken along so that embedded zero bytes survive.
        if (lua_type(L, 2) == LUA_TSTRING || lua_type(L, 2) == LUA_TNUMBER) {
            size_t size = 0;
            const char* text = lua_tolstring(L, 2, &size);
            separator.assign(text, size);
        }
        const Range range = RangeOf(L, *rs, 3, "table.concat");
        std::string text;
        for (int position = range.start; position <= range.end; ++position) {
            // The order of the tests matters: both bounds are settled before the slot is indexed.
            // A slot that holds no value is refused like one outside the array.
            if (position < 1 || static_cast<std::size_t>(position) > rs->ArrayPart.size() ||
                !rs->ArrayPart[position - 1].Value) {
                throw lua::ScriptError("invalid value (at index " + std::to_string(position) +
                                       ") in table for 'concat'");
            }
            if (position > range.start) text += separator;
            rs->Item(position).Push(L);
            // A value that is neither string nor number adds no text, but its separator is already
            // in place: "a", true, "b" joined with "," give "a,,b".
            if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
                size_t size = 0;
                const char* element = lua_tolstring(L, -1, &size);
                text.append(element, size);
            }
            lua_pop(L, 1);
        }
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    });
}

int TableUnpack(lua_State* L) {
    const int count = lua_gettop(L);
    if (count < 1 || count > 3) return CountError(L, "expected 1-3 arguments, got ", count);
    ReactiveState* rs = StateArgument(L);
    if (rs == nullptr) return CallOriginal(L);
    return lua::Guard(L, [&] {
        const Range range = RangeOf(L, *rs, 2, "table.unpack");
        // An empty range returns before the bounds check, so unpacking an empty state, from 1 to
        // 0, gives no results instead of an error.
        if (range.start > range.end) return 0;
        // The start is known not to exceed the end here, so testing the start from below and the
        // end from above covers every position between them.
        if (range.start < 1 || static_cast<std::size_t>(range.end) > rs->ArrayPart.size()) {
            throw lua::ScriptError("index is out of range");
        }
        const int results = range.end - range.start + 1;
        // A host function is promised only LUA_MINSTACK free slots, so room for a longer range
        // must be asked for before pushing. A range from 2 to 4 needs three.
        luaL_checkstack(L, results, "too many results to unpack");
        for (int position = range.start; position <= range.end; ++position) rs->Item(position).Push(L);
        return results;
    });
}

// --- the added three --------------------------------------------------------------

int TableFind(lua_State* L) {
    const int count = lua_gettop(L);
    if (count < 1 || count > 2) return CountError(L, "table.find, expected 2 arguments, got ", count);
    return lua::Guard(L, [&] {
        ReactiveState* rs = StateArgument(L);
        if (rs == nullptr && !lua_istable(L, 1)) {
            throw lua::ScriptError("table.find, arg 1 of table.find should be table or reactive state");
        }
        const int what = lua_type(L, 2);
        const bool byFunction = IsLuaFunction(L, 2);
        const bool byPattern = ReactiveState::IsTableLike(L, 2);
        // This is only demanded when a second argument was given. Without one, the walk below
        // compares nothing and the result is nil. An explicit nil counts as given and is refused.
        if (count == 2 && !byFunction && !byPattern && what != LUA_TNUMBER && what != LUA_TSTRING &&
            what != LUA_TUSERDATA) {
            throw lua::ScriptError("table.find, arg 2 of table.find unexpected " + lua::DebugText(L, 2));
        }
        const lua::Ref pattern(L, 2);
        // The length is asked again before every step, because a predicate can change the list
        // while it is being searched. For plain tables lua_rawlen ignores __len.
        auto length = [&] { return rs != nullptr ? rs->GetArrayLen(false) : static_cast<int>(lua_rawlen(L, 1)); };
        for (int position = 1; position <= length(); ++position) {
            if (rs != nullptr) {
                rs->Item(position).Push(L);
            } else {
                lua_rawgeti(L, 1, position);
            }
            const int element = lua_gettop(L);
            if (!byFunction && !byPattern) {
                // Raw equality runs no __eq and converts nothing, so 1 does not find "1". A search
                // by value returns the position alone.
                if (count == 2 && lua_rawequal(L, element, 2) != 0) {
                    lua_pushinteger(L, position);
                    return 1;
                }
                lua_pop(L, 1);
                continue;
            }
            // Predicates and patterns are only put to nested tables and states. Searching {5, {id
            // = 1}} for {id = 1} stops with an error at position 1 and never reaches the second
            // element.
            if (!ReactiveState::IsTableLike(L, element)) {
                throw lua::ScriptError("table.find, found item at " + std::to_string(position) +
                                       " that is not a nested reactive state or table (" +
                                       lua::DebugText(L, element) + ")");
            }
            const lua::Ref value(L, element);
            const bool found = byFunction ? Passes(L, 2, value, position)
                                          : ReactiveState::Match(*ReactiveState::WrapTableLike(L, element), pattern);
            if (found) {
                lua_pushinteger(L, position);
                // The position was pushed above the element; moving it below makes the results
                // come out as position, then element.
                lua_insert(L, element);
                return 2;
            }
            lua_pop(L, 1);
        }
        lua_pushnil(L);
        return 1;
    });
}

int TableMatch(lua_State* L) {
    return lua::Guard(L, [L] {
        if (lua_gettop(L) != 2 || !ReactiveState::IsTableLike(L, 1) || !ReactiveState::IsTableLike(L, 2)) {
            throw lua::ScriptError("table.match requires 2 table or reactive state arguments");
        }
        lua_pushboolean(L, ReactiveState::Match(*ReactiveState::WrapTableLike(L, 1), lua::Ref(L, 2)) ? 1 : 0);
        return 1;
    });
}

int TableMap(lua_State* L) {
    const int count = lua_gettop(L);
    // The type of argument 2 is not checked: lua_call raises the interpreter's own error if it
    // cannot be called, and an empty source never calls it.
    if (count != 2) return CountError(L, "expected 2 arguments, got ", count);
    return lua::Guard(L, [L] {
        const auto source = ReactiveState::WrapTableLike(L, 1);
        if (source == nullptr) throw lua::ScriptError("table.map argument 1 should be table or reactive state");
        lua_newtable(L);
        const int mapped = lua_gettop(L);
        for (int i = 1; i <= source->Length(); ++i) {
            lua_pushvalue(L, 2);
            // Wrappers count slots from 0, while the function and the result table count from 1.
            source->Get(i - 1).Push(L);
            lua_pushinteger(L, i);
            lua_call(L, 2, 1);
            // This takes the call's result off the stack. A nil result leaves a hole: if only the
            // second of three calls returns nil, keys 1 and 3 are set.
            lua_rawseti(L, mapped, i);
        }
        return 1;
    });
}

// `table` must be an absolute index, because the pushes made here would shift a relative one
// before lua_setfield uses it.
void SetReplacing(lua_State* L, int table, const char* name, lua_CFunction function) {
    lua_getfield(L, table, name);
    // This is null for a missing field and for a function written in Lua, neither of which
    // CallOriginal could call.
    if (lua_tocfunction(L, -1) == nullptr) {
        throw std::logic_error(std::string("table.") + name + " is not the interpreter's own");
    }
    // The closure takes the original off the stack and keeps it as upvalue 1, where CallOriginal
    // looks for it.
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, table, name);
}

}  // namespace

void ReactiveState::PatchTable() {
    lua_State* L = OrvexGames::LuaMap::Lua();
    lua_getglobal(L, "table");
    const int table = lua_gettop(L);
    SetReplacing(L, table, "insert", &TableInsert);
    SetReplacing(L, table, "remove", &TableRemove);
    SetReplacing(L, table, "concat", &TableConcat);
    SetReplacing(L, table, "unpack", &TableUnpack);
    lua_pushcfunction(L, &TableFind);
    lua_setfield(L, table, "find");
    lua_pushcfunction(L, &TableMatch);
    lua_setfield(L, table, "match");
    lua_pushcfunction(L, &TableMap);
    lua_setfield(L, table, "map");
    lua_pop(L, 1);
}

bool ReactiveState::Match(ITableLikeWrapper& obj, const lua::Ref& pattern) { return Match(obj, pattern, 1); }

// The match is one-sided: fields of `obj` that the pattern does not name are ignored, and a
// pattern without string keys matches any table or state. Number keys of a plain table pattern are
// passed over, so {1, 2} compares nothing, while a boolean key raises a script error.
bool ReactiveState::Match(ITableLikeWrapper& obj, const lua::Ref& pattern, int depth) {
    WalkDepth::Enter(OrvexGames::LuaMap::Thread(), depth, "Match");
    const auto expected = WrapTableLike(pattern);
    if (expected == nullptr) return false;
    bool passes = true;
    expected->StringValuePairs(true, "Match, arg 2", [&](std::string_view key, const lua::Ref& wanted) {
        const lua::Ref actual = obj.Get(key);
        const bool nested = IsTableLike(actual);
        // A nested value on one side only is a mismatch: a field holding 1 does not match a wanted
        // {}.
        if (nested != IsTableLike(wanted)) {
            passes = false;
        } else if (nested) {
            passes = Match(*WrapTableLike(actual), wanted, depth + 1);
        } else {
            passes = actual == wanted;
        }
        // Returning false ends the walk at the first mismatch, so a later field cannot set
        // `passes` back to true.
        return passes;
    });
    return passes;
}

// A value that is no table or state is simply no match, not an error.
bool ReactiveState::Match(const lua::Ref& value, const lua::Ref& pattern) {
    const auto obj = WrapTableLike(value);
    return obj != nullptr && Match(*obj, pattern);
}

}  // namespace Reactive
