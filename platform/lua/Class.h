#pragma once

#include <lua.hpp>

#include <concepts>
#include <string>
#include <utility>

#include "platform/lua/Function.h"
#include "platform/lua/TypeTable.h"

namespace lua {

// Registers host type T in a state, one readable chain of members:
//   Class<Vec3>(L, "Vec3")
//       .Constructor([](float x, float y, float z) { return Vec3{x, y, z}; })
//       .Property("x", &Vec3::x)
//       .Method("Normalize", &Vec3::Normalize)
//       .Static("Distance", &Vec3::Distance);
// Members of a registered base are found on T too; so are extension methods
// added to a base (Extend<Base>).
template <class T>
class Class {
public:
    Class(lua_State* L, const std::string& name) : L_(L) {
        TypeTable::Open(L, TypeOf<T>(), name);
        if constexpr (std::is_polymorphic_v<T>) host::RecordDynamicType(typeid(T), TypeOf<T>());
        if constexpr (std::equality_comparable<T> && std::is_copy_constructible_v<T>) {
            lua_pushcfunction(L, &ValueEquals);
            TypeTable::SetMetamethod(L, TypeOf<T>(), "__eq");
        }
    }

    template <class B>
        requires std::derived_from<T, B>
    Class& Base() {
        TypeInfo& self = TypeOf<T>();
        self.base = &TypeOf<B>();
        self.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        self.fromBase = [](void* object) -> void* { return static_cast<T*>(static_cast<B*>(object)); };
        TypeTable::SetBase(L_, self, TypeOf<B>());
        return *this;
    }

    // `f` takes the object first: a member function, or any callable taking T&.
    template <class F, class D = NoDefaults>
    Class& Method(const char* name, F f, D defaults = {}) {
        PushFunction(L_, std::move(f), std::move(defaults));
        TypeTable::Add(L_, TypeOf<T>(), TypeTable::Members::Methods, name);
        return *this;
    }

    // A field of T, readable and writable.
    template <class V>
    Class& Property(const char* name, V T::*field) {
        return Property(
            name, [field](const T& self) -> const V& { return self.*field; },
            [field](T& self, V value) { self.*field = std::move(value); });
    }

    template <class G>
    Class& Property(const char* name, G get) {
        PushFunction(L_, std::move(get));
        TypeTable::Add(L_, TypeOf<T>(), TypeTable::Members::Getters, name);
        return *this;
    }

    template <class G, class S>
    Class& Property(const char* name, G get, S set) {
        Property(name, std::move(get));
        PushFunction(L_, std::move(set));
        TypeTable::Add(L_, TypeOf<T>(), TypeTable::Members::Setters, name);
        return *this;
    }

    template <class F, class D = NoDefaults>
    Class& Static(const char* name, F f, D defaults = {}) {
        PushFunction(L_, std::move(f), std::move(defaults));
        TypeTable::AddStatic(L_, TypeOf<T>(), TypeTable::Members::Methods, name);
        return *this;
    }

    // A static value computed on each read (a getter without arguments).
    template <class G>
    Class& StaticProperty(const char* name, G get) {
        PushFunction(L_, std::move(get));
        TypeTable::AddStatic(L_, TypeOf<T>(), TypeTable::Members::Getters, name);
        return *this;
    }

    template <class G, class S>
    Class& StaticProperty(const char* name, G get, S set) {
        StaticProperty(name, std::move(get));
        PushFunction(L_, std::move(set));
        TypeTable::AddStatic(L_, TypeOf<T>(), TypeTable::Members::Setters, name);
        return *this;
    }

    // Calling the type's global constructs: `f` gets the call's arguments.
    template <class F, class D = NoDefaults>
    Class& Constructor(F f, D defaults = {}) {
        PushFunction(L_, std::move(f), std::move(defaults));
        TypeTable::PushStatic(L_, TypeOf<T>());
        lua_pushcclosure(L_, &DropSelf, 2);
        TypeTable::SetStaticMetamethod(L_, TypeOf<T>(), "__call");
        return *this;
    }

    template <class F>
    Class& Meta(const char* name, F f) {
        PushFunction(L_, std::move(f));
        TypeTable::SetMetamethod(L_, TypeOf<T>(), name);
        return *this;
    }

    // A hand-written metamethod; it only ever receives a value of T (either
    // operand of a binary event), so it may take the holder at face value.
    Class& Meta(const char* name, lua_CFunction f) {
        TypeTable::SetRawMetamethod(L_, TypeOf<T>(), name, f);
        return *this;
    }

    // A custom descriptor: `hook` answers every index (or assignment) itself;
    // TypeTable::PushMember still finds the registered members for it.
    Class& Index(lua_CFunction hook) { return Meta("__index", hook); }
    Class& NewIndex(lua_CFunction hook) { return Meta("__newindex", hook); }

    // Sets the global `key` to the type's static userdata.
    Class& Global(const char* key) {
        TypeTable::PushStatic(L_, TypeOf<T>());
        lua_setglobal(L_, key);
        return *this;
    }

    lua_State* State() const { return L_; }

private:
    static int ValueEquals(lua_State* L) {
        const T* a = static_cast<const T*>(host::Test(L, 1, TypeOf<T>()));
        const T* b = static_cast<const T*>(host::Test(L, 2, TypeOf<T>()));
        lua_pushboolean(L, a != nullptr && b != nullptr && *a == *b);
        return 1;
    }

    // The __call of the static userdata (upvalue 2) receives it first; the
    // constructor (upvalue 1) does not.
    static int DropSelf(lua_State* L) {
        if (!lua_rawequal(L, 1, lua_upvalueindex(2))) return host::ArgumentError(L, 1, TypeOf<T>());
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_replace(L, 1);
        lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
        return lua_gettop(L);
    }

    lua_State* L_;
};

// Extension methods of an existing type: found on it and on every type derived from it.
template <class T, class F>
void Extend(lua_State* L, const char* name, F f) {
    PushFunction(L, std::move(f));
    TypeTable::Add(L, TypeOf<T>(), TypeTable::Members::Extensions, name);
}

}  // namespace lua
