/*
 * Solves ray entry for a box, a circle and a segment, with results in units of the direction's
 * length. Near-parallel or zero directions are caught before the divisions. Nearer merges results,
 * so compound shapes can be built from these pieces.
 */
#include "platform/engine/physics/detail/RayShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
constexpr float kParallel = 1e-9f;
}  // namespace

std::optional<float> RayEntersBox(Vector2 o, Vector2 d, Vector2 half) {
    // Starting at 0 rejects boxes behind the origin, whose leave is negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    const float origins[2] = {o.x, o.y};
    const float directions[2] = {d.x, d.y};
    const float halves[2] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(directions[axis]) < kParallel) {
            if (std::fabs(origins[axis]) > halves[axis]) return std::nullopt;
            continue;
        }
        float near = (-halves[axis] - origins[axis]) / directions[axis];
        float far = (halves[axis] - origins[axis]) / directions[axis];
        // A negative direction meets the far side first, so the two are swapped.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

std::optional<float> RayEntersCircle(Vector2 o, Vector2 d, Vector2 centre, float radius) {
    const Vector2 from = o - centre;
    const float a = Vector2::Dot(d, d);
    if (a < kParallel) return std::nullopt;
    const float b = 2 * Vector2::Dot(from, d);
    const float c = Vector2::Dot(from, from) - radius * radius;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    // The smaller root is the entry: from (-3, 0) along (1, 0) to a unit circle at the origin, b
    // is -6, c is 8 and t is 2.
    const float t = (-b - std::sqrt(discriminant)) / (2 * a);
    if (t < 0) return std::nullopt;
    return t;
}

std::optional<float> RayCrossesSegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b) {
    const Vector2 edge = b - a;
    const float across = d.x * edge.y - d.y * edge.x;
    if (std::fabs(across) < kParallel) return std::nullopt;
    const Vector2 toA = a - o;
    const float t = (toA.x * edge.y - toA.y * edge.x) / across;
    // `along` is the position on the segment, 0 at a and 1 at b. From the origin along (1, 0), the
    // segment (2, -1) to (2, 1) gives t 2 and along 0.5.
    const float along = (toA.x * d.y - toA.y * d.x) / across;
    if (t < 0 || along < 0 || along > 1) return std::nullopt;
    return t;
}

std::optional<float> Nearer(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace engine::detail
