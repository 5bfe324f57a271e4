#pragma once

#include <string>

namespace engine {

class GameObject;

// An event placed on an animation clip's timeline: the function it calls on
// the animated object and the one string parameter it passes.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;

    // What an animator does when its clip passes the event: hands it to every
    // AnimationEventReceiver on the object, disabled ones too, in component
    // order. Clips are content; the headless engine plays none, so hosts and
    // tests fire events here.
    void FireOn(GameObject& object) const;
};

}  // namespace engine
