/*
 * Tests a point by even-odd crossings over the edges of all paths together, so a path inside
 * another cuts a hole. Ray entry is the nearest edge crossed.
 */
#include "platform/engine/physics/PolygonCollider2D.h"

#include "platform/engine/physics/detail/RayShapes.h"

namespace engine {

bool PolygonCollider2D::ShapeContains(Vector2 point) const {
    bool inside = false;
    for (const Path& path : paths_) {
        // j trails i, starting at the last point to close the path; an empty path skips the loop.
        for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            const Vector2 a = path[i];
            const Vector2 b = path[j];
            // The first test rejects horizontal edges, so the division never meets zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

std::optional<float> PolygonCollider2D::ShapeEntry(Vector2 origin, Vector2 direction) const {
    std::optional<float> entry;
    for (const Path& path : paths_) {
        for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            entry = detail::Nearer(entry, detail::RayCrossesSegment(origin, direction, path[j], path[i]));
        }
    }
    return entry;
}

}  // namespace engine
