#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Framework/Events/Callback.h"
#include "Framework/Events/IGameEvent.h"
#include "Framework/Events/OrvexAnimationEvent.h"
#include "platform/engine/fx/AnimationEventReceiver.h"

namespace engine {
class GameObject;
}

// Lets an object's animation clips raise bus events, and callers subscribe to
// the events of that object only. Clips call "Emit" with the event name.
class OrvexAnimationEventSupport : public engine::AnimationEventReceiver, public OrvexGames::IGameEvent {
public:
    static constexpr const char* kLuaName = "OrvexAnimationEventSupport";

    // Its subscriptions end with it.
    ~OrvexAnimationEventSupport() override;

    // Emits an animation event of that name with the component's object as sender.
    void Emit(std::optional<std::string> type);
    // Subscribes the action to the animation events of that name that this
    // component's object sends.
    void On(const std::string& type, std::function<void(const OrvexAnimationEvent&)> action);
    void UnsubscribeAll();

    void ReceiveAnimationEvent(const engine::AnimationEvent& event) override;

    // The script function "onAnimationEvent": subscribes the action to the
    // object's animation events of that name, first removing the component's
    // other subscriptions unless `unsubscribe` is false.
    static void OnAnimationEvent(engine::GameObject& go, const std::string& evnt,
                                 OrvexGames::Callback<OrvexAnimationEvent> action,
                                 std::optional<bool> unsubscribe);
};

void DescribeLuaType(lua::Class<OrvexAnimationEventSupport>& type);
