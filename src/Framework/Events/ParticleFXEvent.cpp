/*
 * Sends a particle event that exists only for the duration of the call, so an observer that needs
 * its id or tag later must copy them.
 */
#include "Framework/Events/ParticleFXEvent.h"

#include <utility>

namespace OrvexGames {

void ParticleFXEvent::Emit(std::optional<std::string> type, EventObject sender, std::string id,
                           std::string tag) {
    ParticleFXEvent e;
    e.sender = sender.IsNone() ? EventObject(EventClass::Of<ParticleFXEvent>()) : std::move(sender);
    e.type = std::move(type);
    e.id = std::move(id);
    e.tag = std::move(tag);
    GameEvent::Emit<ParticleFXEvent>(e);
}

}  // namespace OrvexGames
