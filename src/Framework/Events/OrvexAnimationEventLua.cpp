#include "Framework/EngineLua/EngineLua.h"
#include "Framework/Events/OrvexAnimationEvent.h"

// The event's fields come from GameEvent; scripts emit with a name and an
// optional sender.
void DescribeLuaType(lua::Class<OrvexAnimationEvent>& type) {
    OrvexGames::InheritLuaType<OrvexGames::GameEvent>(type);
    type.Static("Emit", &OrvexAnimationEvent::Emit);
}
