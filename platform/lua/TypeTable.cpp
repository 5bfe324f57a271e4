#include "platform/lua/TypeTable.h"

#include <new>
#include <string>

#include "platform/lua/Metatable.h"

namespace lua {

namespace {

const char kHostMarker = 0;
constexpr int kBase = 5;
constexpr int kStatic = 6;

int Slot(TypeTable::Members members) { return static_cast<int>(members); }

const TypeInfo& TypeUpvalue(lua_State* L, int upvalue) {
    return *static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(upvalue)));
}

// What a holder becomes once collected: it holds nothing, so a second
// collection, or a userdata a finalizer brought back, finds no object to use.
class CollectedHolder final : public Holder {
public:
    using Holder::Holder;
    void* Get() const override { return nullptr; }
};

// Upvalue 1: the type.
int CollectHolder(lua_State* L) {
    Holder* holder = host::CheckHolder(L, 1, TypeUpvalue(L, 1));
    const TypeInfo* type = holder->Type();
    holder->~Holder();
    new (holder) CollectedHolder(type);
    return 0;
}

// Whether the value at `index` has the metatable at `metatable`: true for
// every value Lua itself hands to a metamethod of that table.
bool HasMetatable(lua_State* L, int index, int metatable) {
    if (lua_getmetatable(L, index) == 0) return false;
    const bool same = lua_rawequal(L, -1, metatable) != 0;
    lua_pop(L, 1);
    return same;
}

// The guard of a raw metamethod has upvalues: the raw function, the
// metatable, the type. Whether the value at `index` is of the type: its
// metatable is that one, or it is of a derived type, which takes over the
// metamethods it does not define itself.
bool IsOwnKind(lua_State* L, int index) {
    if (HasMetatable(L, index, lua_upvalueindex(2))) return true;
    const Holder* holder = host::ToHolder(L, index);
    return holder != nullptr && host::IsOfType(*holder, TypeUpvalue(L, 3));
}

// A raw metamethod runs only for a value of its type, or for either operand
// of a binary event; called by hand it would trust anything. The raw function
// is called directly, not through Lua, so a value of the type costs one
// metatable comparison.
template <int Operands>
int GuardedMetamethod(lua_State* L) {
    if (!IsOwnKind(L, 1) && !(Operands == 2 && IsOwnKind(L, 2))) return host::ArgumentError(L, 1, TypeUpvalue(L, 3));
    return lua_tocfunction(L, lua_upvalueindex(1))(L);
}

bool IsBinaryEvent(const std::string& name) {
    for (const char* event :
         {"__add", "__sub", "__mul", "__div", "__mod", "__pow", "__concat", "__eq", "__lt", "__le"}) {
        if (name == event) return true;
    }
    return false;
}

// The index hooks of a metatable (upvalue 1, the type upvalue 3) serve only
// values that have it: pushes the metatable of the value at 1, else raises.
void PushOwnMetatable(lua_State* L) {
    if (lua_getmetatable(L, 1) == 0 || lua_rawequal(L, -1, lua_upvalueindex(1)) == 0) {
        host::ArgumentError(L, 1, TypeUpvalue(L, 3));
    }
}

// Two userdata of one object are equal, whichever type they were pushed as.
int ReferenceEquals(lua_State* L) {
    Holder* a = host::ToHolder(L, 1);
    Holder* b = host::ToHolder(L, 2);
    lua_pushboolean(L, a != nullptr && b != nullptr && a->Get() != nullptr && a->Get() == b->Get());
    return 1;
}

std::string KeyText(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TSTRING) return lua_tostring(L, index);
    size_t length = 0;
    const char* text = luaL_tolstring(L, index, &length);
    std::string key(text, length);
    lua_pop(L, 1);
    return key;
}

int NoMember(lua_State* L, int metatable, int keyIndex, const char* what) {
    lua_getfield(L, metatable, "__name");
    const std::string type = lua_isstring(L, -1) ? lua_tostring(L, -1) : "userdata";
    const std::string key = KeyText(L, keyIndex);
    lua_pushfstring(L, "%s %s '%s'", type.c_str(), what, key.c_str());
    return lua_error(L);
}

// Walks the member tables from the metatable on top (taken off) up the
// bases. Pushes the member found (a getter already called) and returns true.
bool FindMember(lua_State* L, int selfIndex, int keyIndex, bool isStatic) {
    while (true) {
        const int mt = lua_gettop(L);
        for (TypeTable::Members members :
             {TypeTable::Members::Methods, TypeTable::Members::Getters, TypeTable::Members::Extensions}) {
            lua_rawgeti(L, mt, Slot(members));
            if (lua_istable(L, -1)) {
                lua_pushvalue(L, keyIndex);
                lua_rawget(L, -2);
                if (!lua_isnil(L, -1)) {
                    if (members == TypeTable::Members::Getters) {
                        if (!isStatic) lua_pushvalue(L, selfIndex);
                        lua_call(L, isStatic ? 0 : 1, 1);
                    }
                    lua_replace(L, mt);
                    lua_settop(L, mt);
                    return true;
                }
                lua_pop(L, 1);
            }
            lua_pop(L, 1);
        }
        lua_rawgeti(L, mt, kBase);
        lua_remove(L, mt);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            return false;
        }
    }
}

int IndexEntry(lua_State* L) {
    PushOwnMetatable(L);
    const bool isStatic = lua_toboolean(L, lua_upvalueindex(2)) != 0;
    if (FindMember(L, 1, 2, isStatic)) return 1;
    return NoMember(L, lua_upvalueindex(1), 2, "has no member");
}

int NewIndexEntry(lua_State* L) {
    PushOwnMetatable(L);
    const bool isStatic = lua_toboolean(L, lua_upvalueindex(2)) != 0;
    while (true) {
        const int mt = lua_gettop(L);
        lua_rawgeti(L, mt, Slot(TypeTable::Members::Setters));
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, 2);
            lua_rawget(L, -2);
            if (!lua_isnil(L, -1)) {
                if (!isStatic) lua_pushvalue(L, 1);
                lua_pushvalue(L, 3);
                lua_call(L, isStatic ? 1 : 2, 0);
                return 0;
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        lua_rawgeti(L, mt, kBase);
        lua_remove(L, mt);
        if (lua_isnil(L, -1)) break;
    }
    return NoMember(L, lua_upvalueindex(1), 2, "has no settable member");
}

void PushTypeMetatable(lua_State* L, const TypeInfo& type) { host::PushMetatable(L, type); }

void NewMemberTables(lua_State* L, int table, const TypeInfo& type, bool isStatic) {
    for (int slot = 1; slot <= 4; ++slot) {
        lua_newtable(L);
        lua_rawseti(L, table, slot);
    }
    lua_pushlstring(L, type.name.data(), type.name.size());
    lua_setfield(L, table, "__name");
    HideMetatable(L, table, type.name.c_str());
    struct Hook {
        const char* event;
        lua_CFunction entry;
    };
    for (const Hook& hook : {Hook{"__index", IndexEntry}, Hook{"__newindex", NewIndexEntry}}) {
        lua_pushvalue(L, table);
        lua_pushboolean(L, isStatic ? 1 : 0);
        lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
        lua_pushcclosure(L, hook.entry, 3);
        lua_setfield(L, table, hook.event);
    }
}

}  // namespace

const void* TypeTable::HostMarker() { return &kHostMarker; }

void TypeTable::Open(lua_State* L, TypeInfo& type, const std::string& name) {
    type.name = name;
    lua_rawgetp(L, LUA_REGISTRYINDEX, &type);
    const bool exists = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (exists) return;

    lua_newtable(L);
    const int mt = lua_gettop(L);
    NewMemberTables(L, mt, type, false);
    lua_pushboolean(L, 1);
    lua_rawsetp(L, mt, &kHostMarker);
    lua_pushlightuserdata(L, &type);
    lua_pushcclosure(L, CollectHolder, 1);
    lua_setfield(L, mt, "__gc");
    lua_pushcfunction(L, ReferenceEquals);
    lua_setfield(L, mt, "__eq");

    // The static userdata holds no object; its metatable serves the statics.
    lua_newuserdata(L, 0);
    lua_newtable(L);
    NewMemberTables(L, lua_gettop(L), type, true);
    lua_setmetatable(L, -2);
    lua_rawseti(L, mt, kStatic);

    lua_rawsetp(L, LUA_REGISTRYINDEX, &type);
}

void TypeTable::SetBase(lua_State* L, const TypeInfo& type, const TypeInfo& base) {
    PushTypeMetatable(L, type);
    PushTypeMetatable(L, base);
    const int mt = lua_gettop(L) - 1;
    lua_pushnil(L);
    while (lua_next(L, mt + 1) != 0) {
        // Inherit metamethods the type does not define itself.
        if (lua_type(L, -2) == LUA_TSTRING) {
            lua_pushvalue(L, -2);
            lua_rawget(L, mt);
            const bool missing = lua_isnil(L, -1);
            lua_pop(L, 1);
            if (missing) {
                lua_pushvalue(L, -2);
                lua_insert(L, -2);
                lua_rawset(L, mt);
                continue;
            }
        }
        lua_pop(L, 1);
    }
    lua_rawseti(L, mt, kBase);
    lua_pop(L, 1);
}

void TypeTable::Add(lua_State* L, const TypeInfo& type, Members members, const char* name) {
    PushTypeMetatable(L, type);
    lua_rawgeti(L, -1, Slot(members));
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, name);
    lua_pop(L, 3);
}

void TypeTable::AddStatic(lua_State* L, const TypeInfo& type, Members members, const char* name) {
    PushStatic(L, type);
    lua_getmetatable(L, -1);
    lua_rawgeti(L, -1, Slot(members));
    lua_pushvalue(L, -4);
    lua_setfield(L, -2, name);
    lua_pop(L, 4);
}

void TypeTable::SetMetamethod(lua_State* L, const TypeInfo& type, const char* name) {
    PushTypeMetatable(L, type);
    lua_insert(L, -2);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void TypeTable::SetRawMetamethod(lua_State* L, const TypeInfo& type, const char* name, lua_CFunction f) {
    lua_pushcfunction(L, f);
    PushTypeMetatable(L, type);
    lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
    lua_pushcclosure(L, IsBinaryEvent(name) ? GuardedMetamethod<2> : GuardedMetamethod<1>, 3);
    SetMetamethod(L, type, name);
}

void TypeTable::SetStaticMetamethod(lua_State* L, const TypeInfo& type, const char* name) {
    PushStatic(L, type);
    lua_getmetatable(L, -1);
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, name);
    lua_pop(L, 3);
}

void TypeTable::PushStatic(lua_State* L, const TypeInfo& type) {
    PushTypeMetatable(L, type);
    lua_rawgeti(L, -1, kStatic);
    lua_remove(L, -2);
}

bool TypeTable::PushMember(lua_State* L, int selfIndex, int keyIndex) {
    selfIndex = lua_absindex(L, selfIndex);
    keyIndex = lua_absindex(L, keyIndex);
    if (lua_getmetatable(L, selfIndex) == 0) return false;
    return FindMember(L, selfIndex, keyIndex, false);
}

}  // namespace lua
