/*
 * Reads typed values out of script tables and reactive states for host code. A read puts the value
 * on the running thread's stack through a Field, resets the out parameter if there is one, and
 * then tests the value's kind. A value of the wrong kind ends in Mismatch, which returns false or,
 * if the caller asked for it, raises a script error. Vectors and colours given as tables go
 * through ReadComponents, which raises on a bad component whatever the caller asked. The Field
 * cuts the stack back when it goes, also when an error is thrown.
 */
#include "Framework/Lua/LuaValueReader.h"

#include <cmath>
#include <limits>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/engine/values/ColorText.h"
#include "platform/lua/Limits.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/ValueText.h"

namespace OrvexGames {

namespace {

using Reactive::ReactiveState;

constexpr const char* kVectorTable =
    " field expected to be Vector3 table with optional x, y and z fields,  got ";
constexpr const char* kVector = " field expected to be vector3 got ";

// A value read, on the running thread's stack while the reader looks at it,
// with room for what the reader pushes to look.
class Field {
public:
    // The index is worked out before the push, as the slot the value is about to take.
    explicit Field(const lua::Ref& value) : L_(LuaMap::Thread()), index_(lua_gettop(L_) + 1) {
        lua::ReserveStack(L_, 3);
        value.Push(L_);
    }
    // The field `key` of `table`, pushed without a reference of its own.
    Field(Reactive::ITableLikeWrapper& table, std::string_view key) : L_(LuaMap::Thread()), index_(lua_gettop(L_) + 1) {
        lua::ReserveStack(L_, 3);
        table.Push(L_, key);
    }
    // Drops the value and everything above it, so readers can return early without popping. Fields
    // on one thread must therefore end in the reverse order of their making, as they do when they
    // are locals.
    ~Field() { lua_settop(L_, index_ - 1); }
    // A copy would cut the stack back a second time, taking slots that belong to someone else by
    // then.
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    lua_State* L() const { return L_; }
    int Index() const { return index_; }
    int Type() const { return lua_type(L_, index_); }
    // lua_tonumber also converts numeric strings and gives 0 for what it can't convert, so callers
    // check Type() first.
    lua_Number Number() const { return lua_tonumber(L_, index_); }
    std::string DebugText() const { return lua::DebugText(L_, index_); }
    // The host object, when the value holds one of exactly this type.
    template <class T>
    const T* Exactly() const {
        const lua::Holder* holder = lua::host::ToHolder(L_, index_);
        return holder != nullptr && holder->Type() == &lua::TypeOf<T>() ? static_cast<const T*>(holder->Get())
                                                                        : nullptr;
    }

private:
    // Must stay declared before `index_`, whose initializer reads it: members are initialized in
    // the order of declaration.
    lua_State* L_;
    int index_;
};

// False, or with the flag set and a value that is not nil, the script error.
bool Mismatch(const Field& field, bool throwOnTypeMismatch, const std::string& message) {
    if (throwOnTypeMismatch && field.Type() != LUA_TNIL) throw lua::ScriptError(message + field.DebugText());
    return false;
}

// Reads the float fields of a vector or colour table, or of a reactive state,
// which records the reads for a tracking handler; a field of another kind
// raises `message` with the table's debug text instead. Each field stays on
// the stack only while it is read.
template <std::size_t N>
void ReadComponents(const Field& field, std::string_view key, const char* const (&names)[N],
                    float (&values)[N], const char* message) {
    lua_State* L = field.L();
    ReactiveState* state =
        lua_istable(L, field.Index()) ? nullptr : ReactiveState::AsReactiveState(L, field.Index());
    const int top = lua_gettop(L);
    for (std::size_t i = 0; i < N; ++i) {
        lua_pushstring(L, names[i]);
        if (state != nullptr) {
            state->PushItem(L, top + 1);
        } else {
            // A raw read, so a plain table's own metamethods are not consulted; only a reactive
            // state goes through its own lookup.
            lua_rawget(L, field.Index());
        }
        const int type = lua_type(L, -1);
        // A nil component keeps the default the caller put in `values`: {x=1, z=3} read as a
        // vector gives (1, 0, 3). Numeric strings are not converted, so x="5" raises.
        if (type == LUA_TNUMBER) values[i] = static_cast<float>(lua_tonumber(L, -1));
        lua_settop(L, top);
        if (type != LUA_TNUMBER && type != LUA_TNIL) {
            throw lua::ScriptError(std::string(key) + message + field.DebugText());
        }
    }
}

// A whole number in 32 bits, or the reader's type error.
bool ReadInt(const Field& field, std::string_view key, int& res, bool throwOnTypeMismatch) {
    res = 0;
    // Fractions are cut towards zero: 3.9 gives 3 and -3.9 gives -3. A value that is no number
    // becomes NaN, so a single range check covers both cases. The check must precede the cast,
    // which is undefined for values outside int: 2147483647.5 passes as 2147483647, while
    // 2147483648 is refused.
    const lua_Number whole = field.Type() == LUA_TNUMBER ? std::trunc(field.Number()) : NAN;
    // NaN fails both comparisons, so it is refused with the rest.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        return Mismatch(field, throwOnTypeMismatch,
                        "'" + std::string(key) + "' field expected to be int got ");
    }
    res = static_cast<int>(whole);
    return true;
}

}  // namespace

bool LuaValueReader::TryReadFloat(ITableLikeWrapper& table, std::string_view key, float& res,
                                  bool throwOnTypeMismatch) {
    const Field field(table, key);
    // Reset before the test, so after a false the caller finds 0 and not what `res` held before; a
    // default of its own has to be set afterwards.
    res = 0;
    if (field.Type() != LUA_TNUMBER) {
        return Mismatch(field, throwOnTypeMismatch, std::string(key) + " field expected to be float got ");
    }
    res = static_cast<float>(field.Number());
    return true;
}

bool LuaValueReader::TryReadFlag(ITableLikeWrapper& table, std::string_view key, bool& res,
                                 bool throwOnTypeMismatch) {
    const Field field(table, key);
    res = false;
    // Only real booleans count. Lua's own truth rule, by which 0 and "" are true, is not applied.
    if (field.Type() != LUA_TBOOLEAN) {
        return Mismatch(field, throwOnTypeMismatch, std::string(key) + " field expected to be bool got ");
    }
    res = lua_toboolean(field.L(), field.Index()) != 0;
    return true;
}

bool LuaValueReader::TryReadString(ITableLikeWrapper& table, std::string_view key, std::string& res,
                                   bool throwOnTypeMismatch) {
    const Field field(table, key);
    res.clear();
    switch (field.Type()) {
        case LUA_TSTRING: {
            size_t size = 0;
            const char* text = lua_tolstring(field.L(), field.Index(), &size);
            // Assigned with its size, as a Lua string may hold zero bytes that would otherwise cut
            // it short.
            res.assign(text, size);
            return true;
        }
        case LUA_TNUMBER:
            res = lua::NumberText(field.Number());
            return true;
        default:
            return Mismatch(field, throwOnTypeMismatch,
                            std::string(key) + " field expected to be string got ");
    }
}

bool LuaValueReader::TryReadInt(ITableLikeWrapper& table, std::string_view key, int& res,
                                bool throwOnTypeMismatch) {
    // The temporary Field lives until the end of the full expression, so the value stays on the
    // stack for the whole of ReadInt.
    return ReadInt(Field(table, key), key, res, throwOnTypeMismatch);
}

bool LuaValueReader::TryReadInt(std::string_view key, const lua::Ref& val, int& res,
                                bool throwOnTypeMismatch) {
    return ReadInt(Field(val), key, res, throwOnTypeMismatch);
}

// Accepts a host vector, a table or reactive state with x, y and z, or a lone number if
// `convertNum` allows it. With None a number is a mismatch like any other kind.
bool LuaValueReader::TryReadVector3(ITableLikeWrapper& table, std::string_view key, engine::Vector3& res,
                                    EConversionNumberToVector3 convertNum, bool throwOnTypeMismatch) {
    const Field field(table, key);
    res = engine::Vector3::zero();
    if (const auto* vector = field.Exactly<engine::Vector3>()) {
        res = *vector;
        return true;
    }
    if (ReactiveState::IsTableLike(field.L(), field.Index())) {
        static const char* const kNames[] = {"x", "y", "z"};
        float xyz[3] = {0, 0, 0};
        ReadComponents(field, key, kNames, xyz, kVectorTable);
        res = engine::Vector3(xyz[0], xyz[1], xyz[2]);
        return true;
    }
    if (field.Type() == LUA_TNUMBER && convertNum != EConversionNumberToVector3::None) {
        const auto n = static_cast<float>(field.Number());
        // For the number 2 the cases give (2, 2, 2), (2, 2, 0) and, for what remains, (0, 0, 2).
        switch (convertNum) {
            case EConversionNumberToVector3::SetAllComponents:
                res = engine::Vector3(n, n, n);
                break;
            case EConversionNumberToVector3::SetXYComponents:
                res = engine::Vector3(n, n, 0);
                break;
            default:
                res = engine::Vector3(0, 0, n);
                break;
        }
        return true;
    }
    return Mismatch(field, throwOnTypeMismatch, std::string(key) + kVector);
}

bool LuaValueReader::TryReadColor(ITableLikeWrapper& table, std::string_view key, engine::Color& res,
                                  bool throwOnTypeMismatch) {
    const Field field(table, key);
    res = engine::Color::clear();
    if (const auto* color = field.Exactly<engine::Color>()) {
        res = *color;
        return true;
    }
    if (ReactiveState::IsTableLike(field.L(), field.Index())) {
        static const char* const kNames[] = {"r", "g", "b", "a"};
        // Alpha starts at 1, so {r=1} gives (1, 0, 0, 1) and a table without alpha is opaque. A
        // missing field instead returns false with `res` left at clear().
        float rgba[4] = {0, 0, 0, 1};
        ReadComponents(field, key, kNames, rgba, kVectorTable);
        res = engine::Color(rgba[0], rgba[1], rgba[2], rgba[3]);
        return true;
    }
    if (field.Type() == LUA_TSTRING) {
        size_t size = 0;
        const char* text = lua_tolstring(field.L(), field.Index(), &size);
        if (engine::TryParseColorText(std::string_view(text, size), res)) return true;
        // The value is a string here, hence not nil, so a strict caller always gets the error for
        // text that does not parse.
        return Mismatch(field, throwOnTypeMismatch,
                        std::string(key) + " expected to be hex color (see Palette.ReadHex), got ");
    }
    return Mismatch(field, throwOnTypeMismatch, std::string(key) + kVector);
}

bool LuaValueReader::TryReadTable(ITableLikeWrapper& table, std::string_view key,
                                  std::unique_ptr<ITableLikeWrapper>& res, bool throwOnTypeMismatch) {
    const Field field(table, key);
    // The wrapper is null for anything but a table or reactive state, so `res` is null whenever
    // this returns false.
    res = ReactiveState::WrapTableLike(field.L(), field.Index());
    if (res != nullptr) return true;
    return Mismatch(field, throwOnTypeMismatch,
                    "at key '" + std::string(key) + "' expected table or reactive state got ");
}

bool LuaValueReader::TryReadCallback(ITableLikeWrapper& table, std::string_view key, lua::Ref& callback,
                                     bool throwOnTypeMismatch) {
    const Field field(table, key);
    callback = lua::Ref();
    lua_State* L = field.L();
    // A bare C function does not count as a Lua function here and passes only if it has a __call
    // metafield, the same test that admits callable tables and host objects.
    const bool luaFunction = lua_isfunction(L, field.Index()) && !lua_iscfunction(L, field.Index());
    bool callable = luaFunction;
    if (!callable && luaL_getmetafield(L, field.Index(), "__call") != 0) {
        // luaL_getmetafield pushes only when it finds the field, so the pop belongs inside this
        // branch.
        lua_pop(L, 1);
        callable = true;
    }
    if (!callable) return Mismatch(field, throwOnTypeMismatch, "expected callable got ");
    // The reference keeps the callable alive after the Field has dropped its stack slot.
    callback = lua::Ref(L, field.Index());
    return true;
}

void* LuaValueReader::TryReadHostObject(ITableLikeWrapper& table, std::string_view key,
                                        const lua::TypeInfo& type, bool throwOnTypeMismatch) {
    const Field field(table, key);
    if (void* object = lua::host::Test(field.L(), field.Index(), type)) return object;
    const std::string& name = type.name;
    // Only the part after the last dot is shown: "engine.ui.Image" gives "Image". Without a dot,
    // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name. The result of
    // Mismatch can be ignored, as it is false whenever it returns.
    Mismatch(field, throwOnTypeMismatch, "expected " + name.substr(name.rfind('.') + 1) + " got ");
    return nullptr;
}

}  // namespace OrvexGames
