/*
 * Hands the event to each AnimationEventReceiver that GetComponents returns for the object; with
 * none there, firing does nothing.
 */
#include "platform/engine/AnimationEvent.h"

#include "platform/engine/AnimationEventReceiver.h"
#include "platform/engine/GameObject.h"

namespace engine {

void AnimationEvent::FireOn(GameObject& object) const {
    for (AnimationEventReceiver* receiver : object.GetComponents<AnimationEventReceiver>()) {
        receiver->ReceiveAnimationEvent(*this);
    }
}

}  // namespace engine
