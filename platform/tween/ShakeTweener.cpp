/*
 * Plays a shake as straight lines through a table of random offsets. Begin reads the start value
 * and draws the whole table once; Apply then only interpolates in it, so looped runs repeat the
 * same shake. Begin must come first, as Apply indexes the table without testing for an empty one.
 */
#include "platform/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/frame/Random.h"

namespace tween {

namespace {
constexpr int kMaxShakes = 1000;
}  // namespace

ShakeTweener::ShakeTweener(Getter get, Setter set, engine::Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut, float duration)
    : Tweener(duration), get_(std::move(get)), set_(std::move(set)), strength_(strength), vibrato_(vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)), snapping_(snapping), fadeOut_(fadeOut) {}

void ShakeTweener::Begin() {
    start_ = get_();
    // At most kMaxShakes, so an absurd vibrato cannot exhaust memory.
    const float wanted = static_cast<float>(vibrato_) * duration();
    // The limit is tested on the float, before the cast, since a huge product would not fit an
    // int. Vibrato 10 over 0.5 seconds gives 5 shakes.
    const int shakes = wanted >= kMaxShakes ? kMaxShakes : (wanted > 2 ? static_cast<int>(std::lround(wanted)) : 2);
    offsets_.assign(static_cast<std::size_t>(shakes) + 1, engine::Vector3::zero());
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    float angle = engine::Random::Range(0.0f, 360.0f);
    for (int k = 1; k < shakes; ++k) {
        // With 5 shakes, offsets 1 to 4 are scaled by 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut_ ? 1 - static_cast<float>(k) / static_cast<float>(shakes) : 1;
        const float c = std::cos(angle * kRadians);
        const float s = std::sin(angle * kRadians);
        offsets_[static_cast<std::size_t>(k)] =
            engine::Vector3{strength_.x * c, strength_.y * s, strength_.z * c} * fade;
        angle += 180 + engine::Random::Range(-randomness_, randomness_);
    }
}

void ShakeTweener::Apply(float eased, int) {
    const float e = std::clamp(eased, 0.0f, 1.0f);
    const float along = e * static_cast<float>(offsets_.size() - 1);
    // At e = 1 with 5 shakes, along is 5 and k is held at 4, so k + 1 stays inside the table.
    const auto k = std::min(static_cast<std::size_t>(along), offsets_.size() - 2);
    engine::Vector3 value =
        start_ + engine::Vector3::LerpUnclamped(offsets_[k], offsets_[k + 1], along - static_cast<float>(k));
    if (snapping_) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    set_(value);
}

}  // namespace tween
