#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Framework/Events/Callback.h"
#include "Framework/Events/EventClass.h"
#include "Framework/Events/EventObject.h"
#include "Framework/Events/GameEventObserver.h"
#include "Framework/Events/GameEventObserverList.h"
#include "Framework/Events/SubscribedCallback.h"
#include "Framework/Events/VisitedObserver.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// The base of every event, and the process-wide event bus: observers subscribe
// callbacks to an event class and an event name, and an emit calls those of
// its class and name. The class is always the one the caller names, never
// looked up from the event: subscribers of a base class get no event of a
// subclass. Main thread only; callbacks may subscribe, unsubscribe, suspend
// and emit while an emit runs.
class GameEvent {
public:
    static constexpr const char* kLuaName = "OrvexGames.GameEvent";

    // Event class, then event name, then that name's observers. Maps and lists
    // are made on first subscription and never removed.
    using Registry = std::unordered_map<EventClass, std::unordered_map<std::string, GameEventObserverList>>;

    // The event name; an event without one is never delivered.
    std::optional<std::string> type;
    // Set by the emit.
    EventObject sender;
    // While an entry's callbacks run, that entry's observer.
    VisitedObserver observer;

    static const Registry& Observers();

    // Subscribes the callback to each name, in order.
    template <class T>
        requires std::derived_from<T, GameEvent>
    static void On(const EventObject& observer, const std::vector<std::string>& typesList,
                   Callback<T> callback) {
        for (const std::string& type : typesList) On<T>(observer, type, callback);
    }
    // Appends the callback to the observer's entry for class T and name
    // `type`, made at the end of the list on first subscription. The same
    // callback subscribed twice is called twice.
    template <class T>
        requires std::derived_from<T, GameEvent>
    static void On(const EventObject& observer, const std::string& type, Callback<T> callback) {
        Subscribe(EventClass::Of<T>(), observer, type, SubscribedCallback::Of<T>(std::move(callback)));
    }
    // Subscribes a callback that first removes the observer's whole entry for
    // this class and name, its other callbacks with it, and then runs. The
    // entry's later callbacks still get that one event.
    template <class T>
        requires std::derived_from<T, GameEvent>
    static void Once(const EventObject& observer, const std::string& type, Callback<T> callback) {
        On<T>(observer, type, [observer, type, callback = std::move(callback)](const T& e) {
            Unsubscribe<T>(observer, type);
            callback(e);
        });
    }

    // Delivers `e` from `sender` to the observers of class T and the event's
    // name, in list order. Those that subscribe meanwhile are visited too,
    // those removed before their turn are not, and a suspended one only
    // becomes the event's observer. An emit of the same class and name from a
    // callback runs whole, and this one then goes on. An error of a callback
    // ends the emit and passes to the caller.
    template <class T>
        requires std::derived_from<T, GameEvent>
    static void Emit(const EventObject& sender, T& e) {
        GameEventObserverList* list = StartDelivery(EventClass::Of<T>(), sender, e);
        if (list == nullptr) return;
        GameEventObserverList::Visit visit(*list, e.observer);
        while (const GameEventObserver* entry = visit.Next()) {
            if (entry->bypassEvents) continue;
            // Callbacks that a running one adds to this entry run in this same round.
            for (const SubscribedCallback* callback = entry->callbacks.First(); callback != nullptr;
                 callback = callback->Next()) {
                callback->Call(e);
            }
        }
    }
    template <class T>
        requires std::derived_from<T, GameEvent>
    static void Emit(T& e) { Emit<T>(e.sender, e); }

    // Removes the observer's entries under every class and name.
    static void UnsubscribeAll(const EventObject& observer);
    // Removes the observer's entry for class T and that name, with all its callbacks.
    template <class T>
        requires std::derived_from<T, GameEvent>
    static void Unsubscribe(const EventObject& observer, const std::string& type) {
        Unsubscribe(EventClass::Of<T>(), observer, type);
    }
    // Resume and suspend delivery to the observer's existing entries; an
    // entry made later starts resumed.
    static void EnableEvents(const EventObject& observer);
    static void DisableEvents(const EventObject& observer);
    // Forgets every subscription: callbacks hold script functions, so the
    // release list runs this before the Lua state closes.
    static void Clear();

private:
    static Registry& MutableObservers();
    static GameEventObserverList* Find(const EventClass& eventClass, const std::string& type);
    static void Subscribe(const EventClass& eventClass, const EventObject& observer, const std::string& type,
                          std::unique_ptr<SubscribedCallback> callback);
    // Sets the sender and clears the list's processed flags; null when the
    // event goes nowhere.
    static GameEventObserverList* StartDelivery(const EventClass& eventClass, const EventObject& sender,
                                                GameEvent& e);
    static void Unsubscribe(const EventClass& eventClass, const EventObject& observer,
                            const std::string& type);
    static void SetEventBypassState(const EventObject& observer, bool state);
};

void DescribeLuaType(lua::Class<GameEvent>& type);

}  // namespace OrvexGames
