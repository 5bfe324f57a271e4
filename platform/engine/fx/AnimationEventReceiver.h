#pragma once

#include "platform/engine/fx/AnimationEvent.h"
#include "platform/engine/scene/Component.h"

namespace engine {

// A component that animation clips can call: it answers the function names it
// knows and ignores the others.
class AnimationEventReceiver : public Component {
public:
    virtual void ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
