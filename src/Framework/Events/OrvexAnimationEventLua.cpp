#include "Framework/EngineLua/EngineLua.h"
#include "Framework/Events/OrvexAnimationEvent.h"

// The event's fields come from GameEvent; scripts emit with a name and an
// optional sender. A script function given where the host takes a callback of
// the event ("onAnimationEvent", the support's "On") arrives converted.
void DescribeLuaType(lua::Class<OrvexAnimationEvent>& type) {
    OrvexGames::InheritLuaType<OrvexGames::GameEvent>(type);
    type.Static("Emit", &OrvexAnimationEvent::Emit);
    OrvexGames::LuaMap::RegisterSimpleAction<const OrvexAnimationEvent&>();
}
