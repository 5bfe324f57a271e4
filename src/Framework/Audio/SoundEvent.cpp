#include "Framework/Audio/SoundEvent.h"

#include <utility>

SoundEvent SoundEvent::e;

void SoundEvent::Emit(std::optional<std::string> type, OrvexGames::EventObject sender, bool positional) {
    e.sender = sender.IsNone() ? OrvexGames::EventObject(OrvexGames::EventClass::Of<SoundEvent>()) : std::move(sender);
    e.type = std::move(type);
    e.positional = positional;
    GameEvent::Emit<SoundEvent>(e);
}
