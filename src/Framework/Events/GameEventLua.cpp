#include "Framework/Events/GameEvent.h"
#include "Framework/Lua/LuaMap.h"

namespace OrvexGames {

namespace {

// The registry as nested tables: event class (by Lua name), then event name,
// then the list of entries, which are the live entries themselves.
lua::Ref ObserversTable(lua_State* L) {
    lua_newtable(L);
    for (const auto& [eventClass, names] : GameEvent::Observers()) {
        lua::Push(L, eventClass.LuaType().name);
        lua_newtable(L);
        for (const auto& [name, list] : names) {
            lua::Push(L, name, list.Entries());
            lua_rawset(L, -3);
        }
        lua_rawset(L, -3);
    }
    return lua::Ref::Pop(L);
}

}  // namespace

// The operations that take no event class, and the event's own fields.
void DescribeLuaType(lua::Class<GameEvent>& type) {
    lua::Class<IGameEvent> participant(type.State(), IGameEvent::kLuaName);
    DescribeLuaType(participant);
    lua::Class<GameEventObserver> entry(type.State(), GameEventObserver::kLuaName);
    DescribeLuaType(entry);
    type.Property("type", &GameEvent::type)
        .Property("sender", &GameEvent::sender)
        .Property(
            "observer", [](const GameEvent& e) -> const EventObject& { return e.observer; },
            [](GameEvent& e, EventObject observer) { e.observer = observer; })
        .StaticProperty("Observers", &ObserversTable)
        .Static("UnsubscribeAll", &GameEvent::UnsubscribeAll)
        .Static("EnableEvents", &GameEvent::EnableEvents)
        .Static("DisableEvents", &GameEvent::DisableEvents);
}

}  // namespace OrvexGames
