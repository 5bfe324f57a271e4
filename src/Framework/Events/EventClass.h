#pragma once

#include <cstddef>
#include <functional>
#include <typeindex>

#include "platform/lua/HostObject.h"

namespace OrvexGames {

// An event class as the bus keys it: by its type identity. Its Lua type gives
// scripts the class itself, where the class stands in for a sender, and its
// name in the registry.
class EventClass {
public:
    template <class T>
    static EventClass Of() {
        return EventClass(typeid(T), lua::TypeOf<T>());
    }

    std::type_index Id() const { return id_; }
    const lua::TypeInfo& LuaType() const { return *luaType_; }

    bool operator==(const EventClass& other) const { return id_ == other.id_; }

private:
    EventClass(std::type_index id, const lua::TypeInfo& luaType) : id_(id), luaType_(&luaType) {}

    std::type_index id_;
    const lua::TypeInfo* luaType_;
};

}  // namespace OrvexGames

template <>
struct std::hash<OrvexGames::EventClass> {
    std::size_t operator()(const OrvexGames::EventClass& eventClass) const noexcept {
        return std::hash<std::type_index>()(eventClass.Id());
    }
};
