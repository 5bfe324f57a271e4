#pragma once

#include <string>

#include "Framework/Events/CallbackChain.h"
#include "Framework/Events/EventClass.h"
#include "Framework/Events/EventObject.h"
#include "Framework/Events/VisitMark.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// One observer's subscription to one event class and name.
struct GameEventObserver {
    static constexpr const char* kLuaName = "OrvexGames.GameEventObserver";

    // What an emit reads comes first, to share a cache line.
    // The running emit has visited this entry.
    VisitMark processed = {};
    // Delivery to this entry is suspended.
    bool bypassEvents = false;
    // In subscription order, duplicates allowed; each of the entry's class.
    CallbackChain callbacks;
    EventObject observer;
    EventClass eType;
    std::string eventName;
};

void DescribeLuaType(lua::Class<GameEventObserver>& type);

}  // namespace OrvexGames
