#pragma once

#include <deque>
#include <functional>
#include <string>

#include "Framework/Events/EventClass.h"
#include "Framework/Events/EventObject.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

class GameEvent;

// One observer's subscription to one event class and name.
struct GameEventObserver {
    static constexpr const char* kLuaName = "OrvexGames.GameEventObserver";

    // A Callback<T> of the entry's class, taking the event as its base.
    using AnyCallback = std::function<void(const GameEvent&)>;

    EventObject observer;
    // In subscription order, duplicates allowed. A deque, so that a callback
    // that subscribes more of them does not move the one that is running.
    std::deque<AnyCallback> callbacks;
    EventClass eType;
    std::string eventName;
    // Delivery to this entry is suspended.
    bool bypassEvents = false;
    // The running emit has visited this entry.
    bool processed = false;
};

void DescribeLuaType(lua::Class<GameEventObserver>& type);

}  // namespace OrvexGames
