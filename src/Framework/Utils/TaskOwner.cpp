/*
 * Reduces owners from host code and scripts to one comparable identity.
 */
#include "Framework/Utils/TaskOwner.h"

#include "Framework/Lua/LuaMap.h"
#include "platform/lua/HostObject.h"

namespace OrvexGames {

TaskOwner TaskOwner::FromLua(lua::Ref value) {
    TaskOwner owner;
    if (value.IsNil()) return owner;
    lua_State* L = value.State();
    value.Push(L);
    // A host userdata also records its object's address, so it equals an owner made from the
    // pointer.
    if (lua::Holder* holder = lua::host::ToHolder(L, -1)) owner.address_ = holder->Get();
    lua_pop(L, 1);
    owner.value_ = std::move(value);
    return owner;
}

bool TaskOwner::operator==(const TaskOwner& other) const {
    if (address_ != nullptr || other.address_ != nullptr) return address_ == other.address_;
    return value_ == other.value_;
}

lua::Ref TaskOwner::ToLua() const {
    // Owners from scripts return their original value; pointer owners are pushed on demand.
    if (!value_.IsNil() || push_ == nullptr) return value_;
    push_(LuaMap::Lua(), address_);
    return lua::Ref::Pop(LuaMap::Lua());
}

}  // namespace OrvexGames
