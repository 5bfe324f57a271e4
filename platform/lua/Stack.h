#pragma once

#include <lua.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/lua/HostObject.h"
#include "platform/lua/Limits.h"
#include "platform/lua/Ref.h"

namespace lua {

// How a C++ type crosses into and out of Lua. Each specialisation has
//   static void Push(lua_State*, const T&);         // one value pushed
//   static T Check(lua_State*, int index);          // standard bad-argument error when it does not fit
//   static bool Is(lua_State*, int index);          // whether Check would succeed
// Class types without a specialisation are host types: by value they are
// copied into their userdata, by pointer, shared_ptr or handle they are
// referenced, and one userdata stands for one object.
template <class T, class Enable = void>
struct Stack;

// Nil, as a value or a result.
struct Nil {};

template <>
struct Stack<Nil> {
    static void Push(lua_State* L, Nil) { lua_pushnil(L); }
    static Nil Check(lua_State*, int) { return {}; }
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index); }
};

// Truthiness, as Lua itself tests values.
template <>
struct Stack<bool> {
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value ? 1 : 0); }
    static bool Check(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }
    static bool Is(lua_State* L, int index) { return lua_isboolean(L, index); }
};

template <class T>
    requires(std::is_floating_point_v<T>)
struct Stack<T> {
    static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
    static T Check(lua_State* L, int index) { return static_cast<T>(luaL_checknumber(L, index)); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Stack<T> {
    static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
    static T Check(lua_State* L, int index) {
        const lua_Number number = luaL_checknumber(L, index);
        if (!(number >= static_cast<lua_Number>(std::numeric_limits<T>::min()) &&
              number <= static_cast<lua_Number>(std::numeric_limits<T>::max()))) {
            luaL_argerror(L, index, "number has no integer representation");
        }
        return static_cast<T>(number);
    }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
};

template <class T>
    requires(std::is_enum_v<T>)
struct Stack<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Push(lua_State* L, T value) { Stack<Underlying>::Push(L, static_cast<Underlying>(value)); }
    static T Check(lua_State* L, int index) { return static_cast<T>(Stack<Underlying>::Check(L, index)); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
};

template <>
struct Stack<std::string> {
    static void Push(lua_State* L, const std::string& value) { lua_pushlstring(L, value.data(), value.size()); }
    static std::string Check(lua_State* L, int index) {
        size_t length = 0;
        const char* text = luaL_checklstring(L, index, &length);
        return std::string(text, length);
    }
    static bool Is(lua_State* L, int index) { return lua_isstring(L, index) != 0; }
};

template <>
struct Stack<std::string_view> {
    static void Push(lua_State* L, std::string_view value) { lua_pushlstring(L, value.data(), value.size()); }
};

template <>
struct Stack<const char*> {
    static void Push(lua_State* L, const char* value) { lua_pushstring(L, value); }
};

// Any Lua value, held by the host.
template <>
struct Stack<Ref> {
    static void Push(lua_State* L, const Ref& value) { value.Push(L); }
    static Ref Check(lua_State* L, int index) { return Ref(L, index); }
    static bool Is(lua_State*, int) { return true; }
};

template <class T>
struct Stack<std::optional<T>> {
    static void Push(lua_State* L, const std::optional<T>& value) {
        if (value) {
            Stack<T>::Push(L, *value);
        } else {
            lua_pushnil(L);
        }
    }
    static std::optional<T> Check(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return std::nullopt;
        return Stack<T>::Check(L, index);
    }
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || Stack<T>::Is(L, index); }
};

// Host lists arrive as array tables. Lists and maps nest no deeper than
// their C++ type, but each level makes room for what it pushes.
template <class T>
struct Stack<std::vector<T>> {
    static void Push(lua_State* L, const std::vector<T>& values) {
        ReserveStack(L, 2);
        lua_createtable(L, static_cast<int>(values.size()), 0);
        int i = 1;
        for (const auto& value : values) {
            Stack<T>::Push(L, value);
            lua_rawseti(L, -2, i++);
        }
    }
    static std::vector<T> Check(lua_State* L, int index) {
        luaL_checktype(L, index, LUA_TTABLE);
        ReserveStack(L, 2);
        const int table = lua_absindex(L, index);
        std::vector<T> values;
        const int length = static_cast<int>(lua_rawlen(L, table));
        values.reserve(length);
        for (int i = 1; i <= length; ++i) {
            lua_rawgeti(L, table, i);
            values.push_back(Stack<T>::Check(L, -1));
            lua_pop(L, 1);
        }
        return values;
    }
    static bool Is(lua_State* L, int index) { return lua_istable(L, index); }
};

template <class Map>
struct MapStack {
    using Value = typename Map::mapped_type;
    static void Push(lua_State* L, const Map& values) {
        ReserveStack(L, 3);
        lua_createtable(L, 0, static_cast<int>(values.size()));
        for (const auto& [key, value] : values) {
            Stack<std::string>::Push(L, key);
            Stack<Value>::Push(L, value);
            lua_rawset(L, -3);
        }
    }
    static Map Check(lua_State* L, int index) {
        luaL_checktype(L, index, LUA_TTABLE);
        ReserveStack(L, 3);
        const int table = lua_absindex(L, index);
        Map values;
        lua_pushnil(L);
        while (lua_next(L, table) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING) values.emplace(lua_tostring(L, -2), Stack<Value>::Check(L, -1));
            lua_pop(L, 1);
        }
        return values;
    }
    static bool Is(lua_State* L, int index) { return lua_istable(L, index); }
};

template <class T>
struct Stack<std::map<std::string, T>> : MapStack<std::map<std::string, T>> {};
template <class T>
struct Stack<std::unordered_map<std::string, T>> : MapStack<std::unordered_map<std::string, T>> {};

// Several results of one call.
template <class... T>
struct Stack<std::tuple<T...>> {
    static constexpr int kCount = sizeof...(T);
    static void Push(lua_State* L, const std::tuple<T...>& values) {
        std::apply([L](const auto&... value) { (Stack<std::decay_t<decltype(value)>>::Push(L, value), ...); },
                   values);
    }
};

template <class T>
concept HostClass = std::is_class_v<T> && !std::is_same_v<T, std::string> && !Handle<T>;

// A host type by value: a copy lives in the userdata; Check gives a reference to it.
template <class T>
    requires HostClass<T>
struct Stack<T> {
    template <class V>
    static void Push(lua_State* L, V&& value) {
        void* memory = lua_newuserdata(L, sizeof(ValueHolder<T>));
        new (memory) ValueHolder<T>(std::forward<V>(value));
        host::SetMetatable(L, TypeOf<T>());
    }
    static T& Check(lua_State* L, int index) {
        void* object = host::Check(L, index, TypeOf<T>());
        if (object == nullptr) {
            const char* why = lua_isnoneornil(L, index) ? " expected, got nil" : " has been destroyed";
            luaL_argerror(L, index, (TypeOf<T>().name + why).c_str());
        }
        return *static_cast<T*>(object);
    }
    static bool Is(lua_State* L, int index) { return host::Test(L, index, TypeOf<T>()) != nullptr; }
};

// Types whose objects can be destroyed behind Lua's back name their weak
// handle here, so that a pointer to one always reaches Lua as its handle:
//   template <> struct WeakHandleOf<X> { using type = XHandle; };
template <class T, class Enable = void>
struct WeakHandleOf {};

// A host object by pointer: referenced, never owned; null is nil.
template <class T>
    requires std::is_class_v<T>
struct Stack<T*> {
    static void Push(lua_State* L, T* object) {
        if constexpr (requires { typename WeakHandleOf<std::remove_const_t<T>>::type; }) {
            using H = typename WeakHandleOf<std::remove_const_t<T>>::type;
            Stack<H>::Push(L, H(const_cast<std::remove_const_t<T>*>(object)));
        } else {
            PushShared(L, object, nullptr);
        }
    }
    static T* Check(lua_State* L, int index) { return static_cast<T*>(host::Check(L, index, TypeOf<T>())); }
    static bool Is(lua_State* L, int index) {
        return lua_isnoneornil(L, index) || host::Test(L, index, TypeOf<T>()) != nullptr;
    }

    static void PushShared(lua_State* L, T* object, std::shared_ptr<const void> owner) {
        if (object == nullptr) {
            lua_pushnil(L);
            return;
        }
        auto [type, adjusted] = Derived(object);
        host::PushReference(L, *type, adjusted, sizeof(ReferenceHolder), [&](void* memory) {
            new (memory) ReferenceHolder(type, adjusted, std::move(owner));
        });
    }
    static std::pair<const TypeInfo*, void*> Derived(T* object) {
        void* raw = const_cast<std::remove_const_t<T>*>(object);
        if constexpr (std::is_polymorphic_v<T>) {
            return host::MostDerived(TypeOf<std::remove_const_t<T>>(), raw, typeid(*object));
        } else {
            return {&TypeOf<std::remove_const_t<T>>(), raw};
        }
    }
};

template <class T>
struct Stack<std::shared_ptr<T>> {
    static void Push(lua_State* L, const std::shared_ptr<T>& object) {
        Stack<T*>::PushShared(L, object.get(), object);
    }
    static std::shared_ptr<T> Check(lua_State* L, int index) {
        T* object = Stack<T*>::Check(L, index);
        if (object == nullptr) return nullptr;
        auto* holder = dynamic_cast<ReferenceHolder*>(host::ToHolder(L, index));
        if (holder == nullptr || !holder->Owner()) luaL_argerror(L, index, "object is not shared");
        return std::shared_ptr<T>(std::const_pointer_cast<void>(holder->Owner()), object);
    }
    static bool Is(lua_State* L, int index) { return Stack<T*>::Is(L, index); }
};

// A weak handle: the userdata follows the handle; a gone object reads as null.
template <Handle H>
struct Stack<H> {
    using Object = typename HandleTraits<H>::Object;
    static void Push(lua_State* L, const H& handle) {
        Object* object = HandleTraits<H>::Get(handle);
        if (object == nullptr) {
            lua_pushnil(L);
            return;
        }
        auto [type, adjusted] = Stack<Object*>::Derived(object);
        void* (*cast)(Object*) = CastFor(type);
        host::PushReference(L, *type, adjusted, sizeof(HandleHolder<H>),
                            [&](void* memory) { new (memory) HandleHolder<H>(type, handle, cast); });
    }
    static H Check(lua_State* L, int index)
        requires requires(Object& object) { HandleTraits<H>::From(object); }
    {
        Object* object = Stack<Object*>::Check(L, index);
        return object != nullptr ? HandleTraits<H>::From(*object) : H();
    }
    static bool Is(lua_State* L, int index) { return Stack<Object*>::Is(L, index); }

private:
    // The holder stores the object as its most derived registered type.
    static void* (*CastFor(const TypeInfo* type))(Object*) {
        if (type == &TypeOf<Object>()) return [](Object* object) -> void* { return object; };
        return [](Object* object) -> void* {
            return Stack<Object*>::Derived(object).second;
        };
    }
};

// Pushes each value in order.
template <class... T>
void Push([[maybe_unused]] lua_State* L, const T&... values) {
    (Stack<std::decay_t<T>>::Push(L, values), ...);
}

}  // namespace lua
