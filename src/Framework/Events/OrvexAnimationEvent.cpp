/*
 * Builds an animation event for a single emit. The one-argument bus Emit takes the sender from the
 * event, so it is filled in first.
 */
#include "Framework/Events/OrvexAnimationEvent.h"

#include <utility>

void OrvexAnimationEvent::Emit(std::optional<std::string> type, OrvexGames::EventObject sender) {
    OrvexAnimationEvent e;
    e.sender = sender.IsNone() ? OrvexGames::EventObject(OrvexGames::EventClass::Of<OrvexAnimationEvent>())
                               : std::move(sender);
    e.type = std::move(type);
    GameEvent::Emit<OrvexAnimationEvent>(e);
}
