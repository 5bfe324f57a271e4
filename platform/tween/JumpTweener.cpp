/*
 * Adds a parabola per hop to a straight move; with 2 jumps, eased 0.25 is mid-hop, at full height.
 */
#include "platform/tween/JumpTweener.h"

#include <cmath>
#include <utility>

namespace tween {

JumpTweener::JumpTweener(Getter get, Setter set, engine::Vector3 end, float power, int jumps, float duration)
    : Tweener(duration), get_(std::move(get)), set_(std::move(set)), end_(end), power_(power),
      jumps_(jumps < 1 ? 1 : jumps) {}

void JumpTweener::Apply(float eased, int) {
    const float hops = eased * static_cast<float>(jumps_);
    // From 1 on the height is zero, so an ease that overshoots does not begin another hop.
    const float within = eased >= 1 ? 0 : hops - std::floor(hops);
    const float height = power_ * 4 * within * (1 - within);
    set_(engine::Vector3::LerpUnclamped(start_, end_, eased) + engine::Vector3::up() * height);
}

}  // namespace tween
