/*
 * Offsets a value by a fading sine wave that ends at the start value.
 */
#include "platform/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tween {

PunchTweener::PunchTweener(Getter get, Setter set, engine::Vector3 punch, int vibrato, float elasticity,
                           float duration)
    : Tweener(duration), get_(std::move(get)), set_(std::move(set)), punch_(punch), vibrato_(std::max(vibrato, 0)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTweener::Apply(float eased, int) {
    const float e = std::clamp(eased, 0.0f, 1.0f);
    float wave = std::sin(std::numbers::pi_v<float> * e * (2 * static_cast<float>(vibrato_) + 1));
    // With vibrato 1 and elasticity 0.5, e = 0.5 gives a wave of -1, halved here, then faded to
    // -0.25 of the punch.
    if (wave < 0) wave *= elasticity_;
    set_(start_ + punch_ * ((1 - e) * wave));
}

}  // namespace tween
