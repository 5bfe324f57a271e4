#pragma once

#include <set>
#include <string>

#include "platform/engine/scene/Component.h"

namespace engine {

// Plays the states of an animation controller. Headless: it keeps which state
// plays and which triggers are set, which is what callers can observe.
class Animator final : public Component {
public:
    std::string_view kindName() const noexcept override { return "Animator"; }
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    // Plays `state` on `layer` (-1: the first layer holding it) from `normalizedTime`.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    const std::string& currentState() const noexcept { return state_; }
    int currentLayer() const noexcept { return layer_; }
    float normalizedTime() const noexcept { return normalizedTime_; }

private:
    std::set<std::string, std::less<>> triggers_;
    std::string state_;
    int layer_ = -1;
    float normalizedTime_ = 0;
};

}  // namespace engine
