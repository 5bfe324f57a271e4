/*
 * Links Lua values to the host objects they stand for: finds a value's Holder, checks its type,
 * and adjusts the object pointer along the chain of base types. Type metatables are looked up in
 * the registry by the address of their TypeInfo, and a marker key tells them from other
 * metatables. Another registry table remembers the userdata cached for an address, while the map
 * from dynamic C++ types is shared by the whole process.
 */
#include "platform/lua/HostObject.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/lua/TypeTable.h"

namespace lua::host {

namespace {

const char kIdentityCacheKey = 0;

std::unordered_map<std::type_index, const TypeInfo*>& DynamicTypes() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

void PushIdentityCache(lua_State* L) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kIdentityCacheKey);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    // Weak values: the cache alone does not keep a userdata alive.
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kIdentityCacheKey);
}

const char* TypeNameOf(lua_State* L, int index) {
    if (Holder* holder = ToHolder(L, index)) return holder->Type()->name.c_str();
    return luaL_typename(L, index);
}

void* Upcast(Holder& holder, const TypeInfo& want) {
    void* object = holder.Get();
    if (object == nullptr) return nullptr;
    // For a chain C to B to A and `want` A, C's toBase runs and then B's, since each step may move
    // the pointer under multiple inheritance.
    for (const TypeInfo* type = holder.Type(); type != nullptr; type = type->base) {
        if (type == &want) return object;
        if (type->base == nullptr) break;  // the chain ends without `want`
        object = type->toBase(object);
    }
    return nullptr;
}

}  // namespace

bool IsOfType(const Holder& holder, const TypeInfo& want) {
    for (const TypeInfo* type = holder.Type(); type != nullptr; type = type->base) {
        if (type == &want) return true;
    }
    return false;
}

void PushMetatable(lua_State* L, const TypeInfo& type) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &type);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        throw std::logic_error("host type " + type.name + " is not registered");
    }
}

void SetMetatable(lua_State* L, const TypeInfo& type) {
    PushMetatable(L, type);
    lua_setmetatable(L, -2);
}

void RecordDynamicType(const std::type_info& id, const TypeInfo& type) { DynamicTypes()[id] = &type; }

std::pair<const TypeInfo*, void*> MostDerived(const TypeInfo& type, void* object, const std::type_info& dynamic) {
    const auto found = DynamicTypes().find(dynamic);
    if (found == DynamicTypes().end() || found->second == &type) return {&type, object};
    std::vector<const TypeInfo*> path;  // from the dynamic type up to, not including, `type`
    const TypeInfo* step = found->second;
    for (; step != nullptr && step != &type; step = step->base) path.push_back(step);
    // The recorded type does not reach `type` through its bases, so there is no path to cast along
    // and the static type stands.
    if (step == nullptr) return {&type, object};
    // A path of C, B is walked backwards: B's fromBase takes the A pointer to B, then C's takes
    // that to C.
    for (auto it = path.rbegin(); it != path.rend(); ++it) object = (*it)->fromBase(object);
    return {found->second, object};
}

Holder* ToHolder(lua_State* L, int index) {
    // lua_getmetatable pushes nothing when it returns 0, so this early exit leaves the stack as it
    // was.
    if (lua_type(L, index) != LUA_TUSERDATA || lua_getmetatable(L, index) == 0) return nullptr;
    lua_rawgetp(L, -1, TypeTable::HostMarker());
    const bool isHost = lua_toboolean(L, -1) != 0;
    lua_pop(L, 2);
    return isHost ? static_cast<Holder*>(lua_touserdata(L, index)) : nullptr;
}

Holder* CheckHolder(lua_State* L, int index, const TypeInfo& want) {
    Holder* holder = ToHolder(L, index);
    if (holder == nullptr || !IsOfType(*holder, want)) ArgumentError(L, index, want);
    return holder;
}

int ArgumentError(lua_State* L, int index, const TypeInfo& want) {
    return luaL_argerror(L, index, lua_pushfstring(L, "%s expected, got %s", want.name.c_str(), TypeNameOf(L, index)));
}

void* Check(lua_State* L, int index, const TypeInfo& want) {
    if (lua_isnoneornil(L, index)) return nullptr;
    return Upcast(*CheckHolder(L, index, want), want);
}

void* Test(lua_State* L, int index, const TypeInfo& want) {
    Holder* holder = ToHolder(L, index);
    return holder != nullptr ? Upcast(*holder, want) : nullptr;
}

bool PushCached(lua_State* L, const TypeInfo& type, void* object) {
    PushIdentityCache(L);
    lua_rawgetp(L, -1, object);
    // An address alone proves nothing: an object can share it with its first member or base, or
    // with one that died earlier, so type and pointer are compared too.
    if (Holder* holder = ToHolder(L, -1); holder != nullptr && holder->Type() == &type && holder->Get() == object) {
        lua_remove(L, -2);
        return true;
    }
    lua_pop(L, 2);
    return false;
}

void Cache(lua_State* L, void* object, int index) {
    PushIdentityCache(L);
    // `index` must not be relative to the top: the cache table is there by now, so -1 would name
    // it instead of the userdata.
    lua_pushvalue(L, index);
    lua_rawsetp(L, -2, object);
    lua_pop(L, 1);
}

}  // namespace lua::host
