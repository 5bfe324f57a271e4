/*
 * Holds who an event concerns as one of several kinds of value: nothing, an engine handle, a
 * participant's identity, an event class or a script value. OfParticipant chooses the kind, Is
 * compares engine objects, and Push turns the value back into a Lua one.
 */
#include "Framework/Events/EventObject.h"

#include <type_traits>
#include <utility>

#include "Framework/Lua/EngineObjects.h"
#include "platform/lua/TypeTable.h"

namespace OrvexGames {

EventObject::EventObject(lua::Ref scriptValue) {
    // Nil leaves the default, the same state a null participant gives.
    if (!scriptValue.IsNil()) value_ = std::move(scriptValue);
}

EventObject EventObject::OfParticipant(const IGameEvent* participant) {
    EventObject result;
    if (participant == nullptr) return result;
    // Components and other engine objects are known by their engine identity,
    // however they are passed.
    if (const auto* object = dynamic_cast<const engine::Object*>(participant)) {
        result.value_ = engine::Handle<engine::Object>(const_cast<engine::Object*>(object));
    } else {
        // The identity is kept, not the pointer; Push looks the participant up anew.
        result.value_ = Participant{participant->EventIdentity()};
    }
    return result;
}

bool EventObject::Is(const engine::Object* object) const {
    const auto* handle = std::get_if<engine::Handle<engine::Object>>(&value_);
    // A null object never matches, not even an empty EventObject.
    return object != nullptr && handle != nullptr &&
           *handle == engine::Handle<engine::Object>(const_cast<engine::Object*>(object));
}

void EventObject::Push(lua_State* L) const {
    std::visit(
        [L](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                lua_pushnil(L);
            } else if constexpr (std::is_same_v<V, engine::Handle<engine::Object>>) {
                lua::Push(L, value.Get());
            } else if constexpr (std::is_same_v<V, Participant>) {
                lua::Push(L, IGameEvent::Find(value.identity));
            } else if constexpr (std::is_same_v<V, EventClass>) {
                lua::TypeTable::PushStatic(L, value.LuaType());
            } else {
                // Any kind not named above lands here and needs its own Push.
                value.Push(L);
            }
        },
        value_);
}

}  // namespace OrvexGames
