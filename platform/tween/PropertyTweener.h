#pragma once

#include <functional>

#include "platform/tween/Tweener.h"

namespace tween {

// A tween of one property of its target, a C, read through Get and written
// through Set (member functions or plain functions, known when compiled):
// the target is looked up once per update and nothing is allocated.
// Otherwise like ValueTweener.
template <class V, class C, auto Get, auto Set>
class PropertyTweener final : public Tweener {
public:
    PropertyTweener(C& target, V end, float duration) : Tweener(duration), end_(end) { SetTarget(&target); }

private:
    C& Target() const { return static_cast<C&>(*liveTarget()); }
    void Begin() override { start_ = std::invoke(Get, Target()); }
    void Apply(float eased, int run) override {
        const float runs = loopType() == LoopType::Incremental ? static_cast<float>(run) : 0.0f;
        std::invoke(Set, Target(), start_ + (end_ - start_) * (eased + runs));
    }

    V start_{};
    V end_;
};

}  // namespace tween
