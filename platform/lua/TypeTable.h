#pragma once

#include <lua.hpp>

#include "platform/lua/HostObject.h"

namespace lua {

// The Lua side of a registered host type: its metatable (instances) and its
// static userdata (constructors and static members), with member tables that
// lookups walk up the registered base types. The builder is Class<T>.
class TypeTable {
public:
    enum class Members { Methods = 1, Getters = 2, Setters = 3, Extensions = 4 };

    static const void* HostMarker();

    // Makes the tables of `type` in `L` on first use; later calls keep them.
    static void Open(lua_State* L, TypeInfo& type, const std::string& name);
    // Lookups of `type` continue in `base`, and `type` takes base's metamethods it lacks.
    static void SetBase(lua_State* L, const TypeInfo& type, const TypeInfo& base);

    // Each of these pops the function on top of the stack into place.
    static void Add(lua_State* L, const TypeInfo& type, Members members, const char* name);
    static void AddStatic(lua_State* L, const TypeInfo& type, Members members, const char* name);
    static void SetMetamethod(lua_State* L, const TypeInfo& type, const char* name);
    static void SetStaticMetamethod(lua_State* L, const TypeInfo& type, const char* name);
    // Sets a hand-written metamethod, guarded so that it only ever receives a
    // value of `type` (or of a type derived from it) and raises otherwise.
    static void SetRawMetamethod(lua_State* L, const TypeInfo& type, const char* name, lua_CFunction f);

    // Pushes the static userdata of `type`.
    static void PushStatic(lua_State* L, const TypeInfo& type);

    // Looks `key` (at `keyIndex`) up among the members of the instance at
    // `selfIndex`; pushes the value and returns true when found. For custom
    // index hooks that serve fields of their own besides the members.
    static bool PushMember(lua_State* L, int selfIndex, int keyIndex);
};

}  // namespace lua
