#pragma once

#include <functional>

#include "platform/engine/values/Vector3.h"
#include "platform/tween/Tweener.h"

namespace tween {

// A move to `end` along `jumps` hops of height `power` (up the y axis): at
// eased progress e the position is lerp(start, end, e) + up * power * 4u(1 - u),
// u the progress within the hop.
class JumpTweener final : public Tweener {
public:
    using Getter = std::function<engine::Vector3()>;
    using Setter = std::function<void(engine::Vector3)>;

    JumpTweener(Getter get, Setter set, engine::Vector3 end, float power, int jumps, float duration);

private:
    void Begin() override { start_ = get_(); }
    void Apply(float eased, int run) override;

    Getter get_;
    Setter set_;
    engine::Vector3 end_;
    float power_;
    int jumps_;
    engine::Vector3 start_;
};

}  // namespace tween
