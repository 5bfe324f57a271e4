/*
 * Turns Euler angles by a change fixed when the tween begins, then scaled by progress on each
 * update.
 */
#include "platform/tween/RotationTweener.h"

#include <cmath>
#include <utility>

#include "platform/tween/LoopType.h"

namespace tween {

namespace {
// The same turn within [-180, 180).
float Shortest(float degrees) {
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    // fmod keeps the sign of its input, so negatives are lifted: -190 becomes -10, then 350, and
    // returns 170. A turn of 350 returns -10.
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped - 180.0f;
}
}  // namespace

RotationTweener::RotationTweener(Getter get, Setter set, engine::Vector3 end, RotateMode mode, float duration)
    : Tweener(duration), get_(std::move(get)), set_(std::move(set)), end_(end), mode_(mode) {}

void RotationTweener::Begin() {
    start_ = get_();
    change_ = end_ - start_;
    if (mode_ == RotateMode::Fast) change_ = {Shortest(change_.x), Shortest(change_.y), Shortest(change_.z)};
}

void RotationTweener::Apply(float eased, int run) {
    // Incremental loops add a whole change per finished run: run 2 at eased 0.5 gives 2.5 changes.
    const float runs = loopType() == LoopType::Incremental ? static_cast<float>(run) : 0.0f;
    set_(start_ + change_ * (eased + runs));
}

}  // namespace tween
