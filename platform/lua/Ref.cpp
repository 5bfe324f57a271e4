/*
 * Holds Lua values in registry slots, which all threads of a state share, so a value taken on one
 * thread can be pushed on another. Each non-nil Ref owns its slot, and the destructor frees it.
 */
#include "platform/lua/Ref.h"

namespace lua {

namespace {
lua_State* MainThread(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    lua_State* main = lua_tothread(L, -1);
    lua_pop(L, 1);
    return main;
}
}  // namespace

Ref::Ref(lua_State* L, int index) : L_(MainThread(L)) {
    lua_pushvalue(L, index);
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

Ref Ref::Pop(lua_State* L) {
    Ref ref;
    if (lua_isnil(L, -1)) {  // nil needs no reference: an empty Ref is nil
        lua_pop(L, 1);
        return ref;
    }
    ref.L_ = MainThread(L);
    ref.ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    return ref;
}

Ref::Ref(const Ref& other) : L_(other.L_) {
    if (L_ == nullptr) return;
    other.Push(L_);
    ref_ = luaL_ref(L_, LUA_REGISTRYINDEX);
}

Ref::~Ref() {
    if (L_ != nullptr) luaL_unref(L_, LUA_REGISTRYINDEX, ref_);
}

void Ref::Push(lua_State* L) const {
    // A Ref constructed from nil has a state but holds LUA_REFNIL, which names no slot.
    if (L_ == nullptr || ref_ == LUA_REFNIL || ref_ == LUA_NOREF) {
        lua_pushnil(L);
    } else {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    }
}

int Ref::Type() const {
    if (L_ == nullptr || ref_ == LUA_REFNIL || ref_ == LUA_NOREF) return LUA_TNIL;
    lua_rawgeti(L_, LUA_REGISTRYINDEX, ref_);
    const int type = lua_type(L_, -1);
    lua_pop(L_, 1);
    return type;
}

bool operator==(const Ref& a, const Ref& b) {
    // An empty side borrows the other's state and pushes nil, so an empty Ref equals one built
    // from nil.
    lua_State* L = a.L_ != nullptr ? a.L_ : b.L_;
    if (L == nullptr) return true;
    a.Push(L);
    b.Push(L);
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

}  // namespace lua
