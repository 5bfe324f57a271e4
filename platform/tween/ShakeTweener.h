#pragma once

#include <functional>
#include <vector>

#include "platform/engine/values/Vector3.h"
#include "platform/tween/Tweener.h"

namespace tween {

// Shakes a value around where it began and brings it back: through
// max(2, round(vibrato * duration)) offsets (at most 1000) drawn from the engine's random
// source when it begins, each turned from the opposite of the last by up to
// `randomness` degrees, offset k = strength ⊙ (cos a_k, sin a_k, cos a_k),
// weakening toward the end with `fadeOut`; straight lines between them, by
// eased progress. With `snapping` the values are rounded to whole numbers.
class ShakeTweener final : public Tweener {
public:
    using Getter = std::function<engine::Vector3()>;
    using Setter = std::function<void(engine::Vector3)>;

    ShakeTweener(Getter get, Setter set, engine::Vector3 strength, int vibrato, float randomness, bool snapping,
                 bool fadeOut, float duration);

private:
    void Begin() override;
    void Apply(float eased, int run) override;

    Getter get_;
    Setter set_;
    engine::Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    engine::Vector3 start_;
    std::vector<engine::Vector3> offsets_;  // the first and last are zero
};

}  // namespace tween
