/*
 * Moves a value along joined Bezier curves at even speed. Begin walks the curves in short straight
 * pieces and stores the running length after each; Apply turns progress into a distance, finds its
 * piece in that table and converts back to a segment and its t.
 */
#include "platform/tween/PathTweener.h"

#include <algorithm>
#include <utility>

namespace tween {

PathTweener::PathTweener(Getter get, Setter set, std::vector<engine::Vector3> waypoints, int subdivisions,
                         float duration)
    : Tweener(duration), get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)),
      subdivisions_(std::max(subdivisions, 1)) {
    // Drops an incomplete last segment, so 7 points become 6 and the segment indexing stays in
    // range.
    waypoints_.resize(waypoints_.size() / 3 * 3);
}

engine::Vector3 PathTweener::PointOnSegment(std::size_t segment, float t) const {
    // A segment starts where the one before ended: segment 1 runs from point 0 to point 3, with
    // controls 4 and 5.
    const engine::Vector3 p0 = segment == 0 ? start_ : waypoints_[segment * 3 - 3];
    const engine::Vector3 p1 = waypoints_[segment * 3 + 1];
    const engine::Vector3 p2 = waypoints_[segment * 3 + 2];
    const engine::Vector3 p3 = waypoints_[segment * 3];
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void PathTweener::Begin() {
    // Must come before measuring, since the first segment starts here.
    start_ = get_();
    lengths_.clear();
    float total = 0;
    const std::size_t segments = waypoints_.size() / 3;
    for (std::size_t s = 0; s < segments; ++s) {
        engine::Vector3 previous = PointOnSegment(s, 0);
        for (int i = 1; i <= subdivisions_; ++i) {
            const engine::Vector3 point = PointOnSegment(s, static_cast<float>(i) / static_cast<float>(subdivisions_));
            total += engine::Vector3::Distance(previous, point);
            // Running totals never decrease, which the binary search in Apply relies on.
            lengths_.push_back(total);
            previous = point;
        }
    }
}

void PathTweener::Apply(float eased, int) {
    if (lengths_.empty() || lengths_.back() <= 0) {
        set_(start_);
        return;
    }
    const float distance = std::clamp(eased, 0.0f, 1.0f) * lengths_.back();
    const auto piece = static_cast<std::size_t>(
        std::min<std::ptrdiff_t>(std::lower_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin(),
                                 static_cast<std::ptrdiff_t>(lengths_.size()) - 1));
    // With 2 subdivisions and lengths 1, 3, 4, 6, eased 0.75 is distance 4.5: piece 3, a quarter
    // in, so segment 1 at t 0.625.
    const float before = piece == 0 ? 0 : lengths_[piece - 1];
    const float span = lengths_[piece] - before;
    const float within = span > 0 ? (distance - before) / span : 1;
    const auto perSegment = static_cast<std::size_t>(subdivisions_);
    const std::size_t segment = piece / perSegment;
    const float t = (static_cast<float>(piece % perSegment) + within) / static_cast<float>(subdivisions_);
    set_(PointOnSegment(segment, t));
}

}  // namespace tween
