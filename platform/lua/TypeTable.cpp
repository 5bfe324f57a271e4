#include "platform/lua/TypeTable.h"

#include <string>

namespace lua {

namespace {

const char kHostMarker = 0;
constexpr int kBase = 5;
constexpr int kStatic = 6;

int Slot(TypeTable::Members members) { return static_cast<int>(members); }

int CollectHolder(lua_State* L) {
    static_cast<Holder*>(lua_touserdata(L, 1))->~Holder();
    return 0;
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

// Walks the member tables from the metatable at `metatable` up the bases.
// Pushes the member found (a getter already called) and returns true.
bool FindMember(lua_State* L, int metatable, int selfIndex, int keyIndex, bool isStatic) {
    lua_pushvalue(L, metatable);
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
    const bool isStatic = lua_toboolean(L, lua_upvalueindex(2)) != 0;
    if (FindMember(L, lua_upvalueindex(1), 1, 2, isStatic)) return 1;
    return NoMember(L, lua_upvalueindex(1), 2, "has no member");
}

int NewIndexEntry(lua_State* L) {
    const bool isStatic = lua_toboolean(L, lua_upvalueindex(2)) != 0;
    lua_pushvalue(L, lua_upvalueindex(1));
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

void NewMemberTables(lua_State* L, int table, const std::string& name, bool isStatic) {
    for (int slot = 1; slot <= 4; ++slot) {
        lua_newtable(L);
        lua_rawseti(L, table, slot);
    }
    lua_pushlstring(L, name.data(), name.size());
    lua_setfield(L, table, "__name");
    lua_pushvalue(L, table);
    lua_pushboolean(L, isStatic ? 1 : 0);
    lua_pushcclosure(L, IndexEntry, 2);
    lua_setfield(L, table, "__index");
    lua_pushvalue(L, table);
    lua_pushboolean(L, isStatic ? 1 : 0);
    lua_pushcclosure(L, NewIndexEntry, 2);
    lua_setfield(L, table, "__newindex");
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
    NewMemberTables(L, mt, name, false);
    lua_pushboolean(L, 1);
    lua_rawsetp(L, mt, &kHostMarker);
    lua_pushcfunction(L, CollectHolder);
    lua_setfield(L, mt, "__gc");
    lua_pushcfunction(L, ReferenceEquals);
    lua_setfield(L, mt, "__eq");

    // The static userdata holds no object; its metatable serves the statics.
    lua_newuserdata(L, 0);
    lua_newtable(L);
    NewMemberTables(L, lua_gettop(L), name, true);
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
    const bool found = FindMember(L, lua_gettop(L), selfIndex, keyIndex, false);
    if (found) {
        lua_remove(L, -2);
    } else {
        lua_pop(L, 1);
    }
    return found;
}

}  // namespace lua
