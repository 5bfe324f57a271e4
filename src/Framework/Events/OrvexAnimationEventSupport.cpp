/*
 * Connects one object's animation clips to the shared event bus. A clip's call becomes an emit
 * with the game object as sender, and On filters by that sender. Subscriptions are held under the
 * component itself, so UnsubscribeAll removes them without touching those of other components.
 */
#include "Framework/Events/OrvexAnimationEventSupport.h"

#include <utility>

#include "Framework/Events/GameEvent.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/GameObject.h"

using OrvexGames::GameEvent;

// The subscribed lambdas capture `this`, so they must leave the bus before the component is gone.
OrvexAnimationEventSupport::~OrvexAnimationEventSupport() { UnsubscribeAll(); }

void OrvexAnimationEventSupport::Emit(std::optional<std::string> type) {
    OrvexAnimationEvent::Emit(std::move(type), gameObject());
}

void OrvexAnimationEventSupport::On(const std::string& type,
                                    std::function<void(const OrvexAnimationEvent&)> action) {
    // Every component subscribed to a name shares its list; each passes on
    // only the events its own object sends.
    GameEvent::On<OrvexAnimationEvent>(this, type,
                                       [this, action = std::move(action)](const OrvexAnimationEvent& e) {
                                           // If two objects both listen for "Hit", an emit by one
                                           // calls both lambdas, but only the sender's action
                                           // runs.
                                           if (e.sender.Is(gameObject())) action(e);
                                       });
}

void OrvexAnimationEventSupport::UnsubscribeAll() { GameEvent::UnsubscribeAll(this); }

void OrvexAnimationEventSupport::ReceiveAnimationEvent(const engine::AnimationEvent& event) {
    // Calls to other function names are ignored.
    if (event.functionName == "Emit") Emit(event.stringParameter);
}

void OrvexAnimationEventSupport::OnAnimationEvent(engine::GameObject& go, const std::string& evnt,
                                                  OrvexGames::Callback<OrvexAnimationEvent> action,
                                                  std::optional<bool> unsubscribe) {
    auto* support = go.GetComponent<OrvexAnimationEventSupport>();
    if (support == nullptr) {
        engine::Log::Warning("Game object " + go.name() + " has no OrvexAnimationEventSupport component");
        return;
    }
    // Leaving the argument out counts as true. This covers every event name of the component, not
    // just `evnt`, and must come before On, or it would remove the new action as well.
    if (unsubscribe.value_or(true)) support->UnsubscribeAll();
    support->On(evnt, std::move(action));
}
