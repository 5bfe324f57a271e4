#pragma once

#include <lua.hpp>

#include <utility>

namespace lua {

// A Lua value held by the host: a reference in the registry, released when the
// last copy goes. Copies take references of their own.
class Ref {
public:
    Ref() = default;
    // Takes the value at `index` of `L`'s stack, leaving the stack as it was.
    Ref(lua_State* L, int index);
    // Takes the value on top of the stack and pops it.
    static Ref Pop(lua_State* L);

    Ref(const Ref& other);
    Ref(Ref&& other) noexcept : L_(std::exchange(other.L_, nullptr)), ref_(std::exchange(other.ref_, LUA_NOREF)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(L_, other.L_);
        std::swap(ref_, other.ref_);
        return *this;
    }
    ~Ref();

    // Pushes the value (nil for an empty reference) onto `L`, which may be any
    // thread of the same state.
    void Push(lua_State* L) const;
    void Push() const { Push(L_); }

    int Type() const;
    bool IsNil() const { return Type() == LUA_TNIL; }
    bool IsFunction() const { return Type() == LUA_TFUNCTION; }
    bool IsTable() const { return Type() == LUA_TTABLE; }
    explicit operator bool() const { return !IsNil(); }

    // The main thread of the state this value belongs to; null for an empty reference.
    lua_State* State() const { return L_; }

    // Raw identity of two values, as rawequal.
    friend bool operator==(const Ref& a, const Ref& b);

private:
    lua_State* L_ = nullptr;  // always the main thread, which outlives every coroutine
    int ref_ = LUA_NOREF;
};

}  // namespace lua
