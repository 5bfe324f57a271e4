#pragma once

#include <lua.hpp>

#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace lua {

// What the interop knows of one host type: its Lua name and where it sits in
// its registered hierarchy. One per C++ type, shared by every state.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;    // this type's pointer to the base's
    void* (*fromBase)(void*) = nullptr;  // the base's pointer to this type's (the object is of this type)
};

template <class T>
TypeInfo& TypeOf() {
    if constexpr (std::is_const_v<T> || std::is_volatile_v<T>) {
        return TypeOf<std::remove_cv_t<T>>();
    } else {
        static TypeInfo info{typeid(T).name()};
        return info;
    }
}

// The payload of every host userdata. Get() is the object as a pointer of
// `type`, or null once the object is gone (an engine object destroyed meanwhile).
class Holder {
public:
    explicit Holder(const TypeInfo* type) : type_(type) {}
    virtual ~Holder() = default;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    virtual void* Get() const = 0;
    const TypeInfo* Type() const { return type_; }

private:
    const TypeInfo* type_;
};

// A value copied into its userdata (vectors, colours).
template <class T>
class ValueHolder final : public Holder {
public:
    template <class... A>
    explicit ValueHolder(A&&... args) : Holder(&TypeOf<T>()), value_(std::forward<A>(args)...) {}
    void* Get() const override { return const_cast<T*>(&value_); }

private:
    T value_;
};

// An object living elsewhere; `owner` keeps it alive when Lua shares ownership.
class ReferenceHolder final : public Holder {
public:
    ReferenceHolder(const TypeInfo* type, void* object, std::shared_ptr<const void> owner)
        : Holder(type), object_(object), owner_(std::move(owner)) {}
    void* Get() const override { return object_; }
    const std::shared_ptr<const void>& Owner() const { return owner_; }

private:
    void* object_;
    std::shared_ptr<const void> owner_;
};

// Weak handles: a specialisation tells how to reach the object, null once gone,
// and, optionally, how to make a handle of a live object:
//   template <> struct HandleTraits<MyHandle> {
//       using Object = X;
//       static X* Get(const MyHandle&);
//       static MyHandle From(X&);
//   };
template <class H>
struct HandleTraits;

template <class H>
concept Handle = requires(const H& handle) {
    typename HandleTraits<H>::Object;
    { HandleTraits<H>::Get(handle) } -> std::convertible_to<typename HandleTraits<H>::Object*>;
};

template <class H>
class HandleHolder final : public Holder {
public:
    using Object = typename HandleTraits<H>::Object;
    HandleHolder(const TypeInfo* type, H handle, void* (*cast)(Object*))
        : Holder(type), handle_(std::move(handle)), cast_(cast) {}
    void* Get() const override {
        Object* object = HandleTraits<H>::Get(handle_);
        return object != nullptr ? cast_(object) : nullptr;
    }

private:
    H handle_;
    void* (*cast_)(Object*);
};

template <class T>
struct HandleTraits<std::weak_ptr<T>> {
    using Object = T;
    static T* Get(const std::weak_ptr<T>& handle) { return handle.lock().get(); }
};

// Registry of host types in one state.
namespace host {

// The metatable of type `type` in `L`, pushed; throws std::logic_error when
// the type was never registered there.
void PushMetatable(lua_State* L, const TypeInfo& type);
// The registered type of the object `object` of static type `type` really is
// (its most derived registered type), with the pointer adjusted to it.
std::pair<const TypeInfo*, void*> MostDerived(const TypeInfo& type, void* object, const std::type_info& dynamic);
// Pushes the one userdata that stands for `object`, making it with `make`
// (placement-constructs a holder into the given memory) when there is none.
template <class Make>
void PushReference(lua_State* L, const TypeInfo& type, void* object, std::size_t holderSize, Make&& make);
// The holder of the host userdata at `index`, or null when it is none.
Holder* ToHolder(lua_State* L, int index);
// The holder at `index` when it is of `want` or of a type derived from it,
// its object gone or not; raises the standard bad-argument error otherwise.
Holder* CheckHolder(lua_State* L, int index, const TypeInfo& want);
// Whether the holder's object is of `want` or of a type derived from it.
bool IsOfType(const Holder& holder, const TypeInfo& want);
// Raises the standard bad-argument error for the value at `index`: `want` expected.
int ArgumentError(lua_State* L, int index, const TypeInfo& want);
// The object at `index` as a pointer of `want`; null for nil, none or a gone
// object. Raises the standard bad-argument error for any other value.
void* Check(lua_State* L, int index, const TypeInfo& want);
// As Check, but never raises: null when the value is not of `want`.
void* Test(lua_State* L, int index, const TypeInfo& want);
// Gives the userdata on top, whose holder is constructed, the metatable of `type`.
void SetMetatable(lua_State* L, const TypeInfo& type);
// Looks `object` up in the identity cache and pushes its userdata; false (and
// nothing pushed) when there is none alive.
bool PushCached(lua_State* L, const TypeInfo& type, void* object);
void Cache(lua_State* L, void* object, int index);
// Registers the dynamic type for MostDerived.
void RecordDynamicType(const std::type_info& id, const TypeInfo& type);

template <class Make>
void PushReference(lua_State* L, const TypeInfo& type, void* object, std::size_t holderSize, Make&& make) {
    if (PushCached(L, type, object)) return;
    make(lua_newuserdata(L, holderSize));
    SetMetatable(L, type);
    Cache(L, object, lua_gettop(L));
}

}  // namespace host
}  // namespace lua
