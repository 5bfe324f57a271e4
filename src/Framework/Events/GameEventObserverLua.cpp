#include "Framework/Events/GameEventObserver.h"
#include "Framework/Lua/LuaMap.h"

namespace OrvexGames {

// An entry of the registry as scripts read it; the event class by its Lua name.
void DescribeLuaType(lua::Class<GameEventObserver>& type) {
    type.Property("observer", [](const GameEventObserver& entry) { return entry.observer; })
        .Property("eType", [](const GameEventObserver& entry) { return entry.eType.LuaType().name; })
        .Property("eventName", [](const GameEventObserver& entry) { return entry.eventName; })
        .Property("bypassEvents", [](const GameEventObserver& entry) { return entry.bypassEvents; })
        .Property("processed", [](const GameEventObserver& entry) -> bool { return entry.processed; });
}

}  // namespace OrvexGames
