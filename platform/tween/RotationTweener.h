#pragma once

#include <functional>

#include "platform/engine/values/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tweener.h"

namespace tween {

// A tween of Euler angles (degrees) to `end`, the way `mode` says.
class RotationTweener final : public Tweener {
public:
    using Getter = std::function<engine::Vector3()>;
    using Setter = std::function<void(engine::Vector3)>;

    RotationTweener(Getter get, Setter set, engine::Vector3 end, RotateMode mode, float duration);

private:
    void Begin() override;
    void Apply(float eased, int run) override;

    Getter get_;
    Setter set_;
    engine::Vector3 end_;
    RotateMode mode_;
    engine::Vector3 start_;
    engine::Vector3 change_;
};

}  // namespace tween
