#include "Framework/Audio/SoundEvent.h"

#include <utility>

SoundEvent SoundEvent::e;

void SoundEvent::Emit(std::optional<std::string> type, OrvexGames::EventObject sender, bool positional) {
    e.sender = sender.IsNone() ? OrvexGames::EventObject(OrvexGames::EventClass::Of<SoundEvent>()) : std::move(sender);
    e.type = std::move(type);
    e.positional = positional;
    // The reused instance outlives the Lua state: it keeps no Lua value past the emit.
    struct Release {
        ~Release() { e.sender = OrvexGames::EventObject(); }
    } release;
    GameEvent::Emit<SoundEvent>(e);
}
