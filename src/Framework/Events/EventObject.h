#pragma once

#include <concepts>
#include <variant>

#include "Framework/Events/EventClass.h"
#include "Framework/Events/IGameEvent.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Object.h"
#include "platform/lua/Ref.h"
#include "platform/lua/Stack.h"

namespace OrvexGames {

// Whoever takes part in an event, as its sender or as an observer: nobody, an
// engine object, another participant of the bus, an event class standing in
// for a sender, or a value a script passed. Two are the same when they name
// the same one by a stable identity, never by address: an object made where a
// gone one lived is someone else.
class EventObject {
public:
    EventObject() = default;
    // Implicit, so that `this` or any engine object can be passed as it is.
    template <class T>
    requires std::derived_from<T, engine::Object> || std::derived_from<T, IGameEvent> EventObject(
        T* object) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::derived_from<T, engine::Object>) {
            if (object != nullptr) value_ = engine::Handle<engine::Object>(object);
        } else {
            *this = OfParticipant(object);
        }
    }
    EventObject(const IGameEvent& participant) : EventObject(OfParticipant(&participant)) {}  // NOLINT
    explicit EventObject(lua::Ref scriptValue);
    explicit EventObject(const EventClass& eventClass) : value_(eventClass) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    // Whether this is that engine object; never for a null one.
    bool Is(const engine::Object* object) const;

    friend bool operator==(const EventObject& a, const EventObject& b) { return a.value_ == b.value_; }

    // The Lua value: the object's userdata (nil once it is gone), the event
    // class's static userdata, or the script's value.
    void Push(lua_State* L) const;

private:
    static EventObject OfParticipant(const IGameEvent* participant);

    struct Participant {
        IGameEvent::Identity identity;
        bool operator==(const Participant& other) const = default;
    };

    std::variant<std::monostate, engine::Handle<engine::Object>, Participant, EventClass, lua::Ref> value_;
};

}  // namespace OrvexGames

// Scripts pass any value: nil is nobody, engine objects and participants are
// themselves, and anything else is kept as the script's value.
template <>
struct lua::Stack<OrvexGames::EventObject> {
    static void Push(lua_State* L, const OrvexGames::EventObject& object) { object.Push(L); }
    static OrvexGames::EventObject Check(lua_State* L, int index);
    static bool Is(lua_State*, int) { return true; }
};
