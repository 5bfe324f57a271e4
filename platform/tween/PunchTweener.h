#pragma once

#include <functional>

#include "platform/engine/values/Vector3.h"
#include "platform/tween/Tweener.h"

namespace tween {

// Swings a value out by `punch` and back to where it began, `vibrato` times
// more and more weakly: at eased progress e the offset is
// punch * (1 - e) * sin(pi * e * (2 * vibrato + 1)), its swings past the start
// scaled by `elasticity` (0 to 1).
class PunchTweener final : public Tweener {
public:
    using Getter = std::function<engine::Vector3()>;
    using Setter = std::function<void(engine::Vector3)>;

    PunchTweener(Getter get, Setter set, engine::Vector3 punch, int vibrato, float elasticity, float duration);

private:
    void Begin() override { start_ = get_(); }
    void Apply(float eased, int run) override;

    Getter get_;
    Setter set_;
    engine::Vector3 punch_;
    int vibrato_;
    float elasticity_;
    engine::Vector3 start_;
};

}  // namespace tween
