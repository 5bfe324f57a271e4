#pragma once

#include <functional>
#include <vector>

#include "platform/engine/values/Vector3.h"
#include "platform/tween/Tweener.h"

namespace tween {

// A move along cubic Bezier segments at an even speed. `waypoints` holds, per
// segment, its end point followed by its two control points (the one next to
// its start, then the one next to its end); the first segment starts where
// the value is when the tween begins. Lengths are measured over `subdivisions`
// straight pieces per segment; a path of no length stays in place.
class PathTweener final : public Tweener {
public:
    using Getter = std::function<engine::Vector3()>;
    using Setter = std::function<void(engine::Vector3)>;

    PathTweener(Getter get, Setter set, std::vector<engine::Vector3> waypoints, int subdivisions, float duration);

    // The point at fraction t in [0, 1] of segment `segment`.
    engine::Vector3 PointOnSegment(std::size_t segment, float t) const;

private:
    void Begin() override;
    void Apply(float eased, int run) override;

    Getter get_;
    Setter set_;
    std::vector<engine::Vector3> waypoints_;
    int subdivisions_;
    engine::Vector3 start_;
    std::vector<float> lengths_;  // path length at the end of each piece
};

}  // namespace tween
