#pragma once

#include <functional>
#include <utility>

#include "platform/tween/Tweener.h"

namespace tween {

// A tween of one value, read through `get` when its first run begins and
// written through `set`: from there to `end`. Incremental loops add the
// change once per finished run. V needs +, - and * by a float.
template <class V>
class ValueTweener final : public Tweener {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    ValueTweener(Getter get, Setter set, V end, float duration)
        : Tweener(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    const V& startValue() const noexcept { return start_; }
    const V& endValue() const noexcept { return end_; }

private:
    void Begin() override { start_ = get_(); }
    void Apply(float eased, int run) override {
        const V change = end_ - start_;
        const float runs = loopType() == LoopType::Incremental ? static_cast<float>(run) : 0.0f;
        set_(start_ + change * (eased + runs));
    }

    Getter get_;
    Setter set_;
    V start_{};
    V end_;
};

}  // namespace tween
