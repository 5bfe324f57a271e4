/*
 * Hands the event itself to each receiver component found on the object, so receivers read its
 * function name and parameter.
 */
#include "platform/engine/fx/AnimationEvent.h"

#include "platform/engine/fx/AnimationEventReceiver.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

void AnimationEvent::FireOn(GameObject& object) const {
    for (AnimationEventReceiver* receiver : object.GetComponents<AnimationEventReceiver>()) {
        receiver->ReceiveAnimationEvent(*this);
    }
}

}  // namespace engine
