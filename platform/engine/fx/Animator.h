#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/fx/AnimationEvent.h"
#include "platform/engine/scene/Component.h"

namespace engine {

// Plays the states of an animation controller. Headless: a state is a name,
// a length and the events on its timeline; playing advances the state's
// normalized time (it loops past 1) and fires the events it passes on the
// animated object. Which state plays and which triggers are set is what
// callers can observe.
class Animator final : public Component {
public:
    // An event at a normalized time of its state's timeline (0 to 1).
    struct TimedEvent {
        float normalizedTime = 0;
        AnimationEvent event;
    };

    std::string_view kindName() const noexcept override { return "Animator"; }

    // The CRC-32 of a state's name as a signed number: what Play takes in
    // place of the name.
    static int StringToHash(std::string_view name);

    // The controller's states; the first one added plays from the start and after a rebind.
    void AddState(std::string name, float lengthSeconds, std::vector<TimedEvent> events = {});

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    // Plays `state` on `layer` (-1: the first layer holding it) from `normalizedTime`.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    // The same by the name's hash; a hash no state has logs a warning and changes nothing.
    void PlayByHash(int stateHash, int layer = -1, float normalizedTime = 0);
    const std::string& currentState() const noexcept { return state_; }
    int currentLayer() const noexcept { return layer_; }
    float normalizedTime() const noexcept { return normalizedTime_; }

    float speed() const noexcept { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Binds anew to the object: back to the first state at its start, triggers cleared.
    void Rebind();
    // Advances the playing state by `seconds` at the animator's speed at once,
    // firing the events it passes; what the engine does each frame with its delta time.
    void Advance(float seconds);

private:
    struct State {
        std::string name;
        int hash;
        float length;
        std::vector<TimedEvent> events;
    };

    void Update() override;
    const State* Playing() const;

    std::vector<State> states_;
    std::set<std::string, std::less<>> triggers_;
    std::string state_;
    int layer_ = -1;
    float normalizedTime_ = 0;
    float speed_ = 1;
};

}  // namespace engine
