#pragma once

#include <lua.hpp>

#include "platform/lua/Ref.h"
#include "platform/lua/Stack.h"

namespace OrvexGames {

// Who owns a timer task. Host code names a host object by pointer (a view, a
// particle-effect handle, a text constant); scripts give any Lua value. Owners
// compare by identity: a host object and the userdata that stands for it in
// scripts are one owner, other Lua values compare as rawequal does. A Lua
// owner is held while a task names it; a host owner is not kept alive, so it
// stops or completes its tasks before it goes.
class TaskOwner {
public:
    TaskOwner() = default;
    // Implicit, so that a host object can be passed where an owner is expected.
    template <class T>
    TaskOwner(T* object)  // NOLINT(google-explicit-constructor)
        : address_(object) {
        if constexpr (requires(lua_State* L) { lua::Stack<T*>::Push(L, object); }) {
            if (object != nullptr) push_ = &PushHost<T>;
        }
    }
    // nil is no owner.
    static TaskOwner FromLua(lua::Ref value);

    explicit operator bool() const { return address_ != nullptr || !value_.IsNil(); }
    bool operator==(const TaskOwner& other) const;

    // The owner as scripts see it: nil when there is none, or when it is a
    // host object of a type that does not reach Lua.
    lua::Ref ToLua() const;

private:
    template <class T>
    static void PushHost(lua_State* L, const void* object) {
        lua::Push(L, static_cast<T*>(const_cast<void*>(object)));
    }

    const void* address_ = nullptr;  // a host object, also the object of a host userdata
    lua::Ref value_;                 // a Lua owner
    void (*push_)(lua_State*, const void*) = nullptr;
};

}  // namespace OrvexGames
