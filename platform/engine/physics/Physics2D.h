#pragma once

#include <limits>
#include <vector>

#include "platform/engine/physics/RaycastHit2D.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// Queries of the enabled 2D colliders on active objects. Where several
// colliders answer at the same distance, the one nearest the camera (the
// smallest world z) comes first, then the one enabled first.
class Physics2D {
public:
    // The first collider whose shape covers the world point; nullptr when none.
    static Collider2D* OverlapPoint(Vector2 point);
    // Every collider covering the point, in the order above.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // The nearest collider along the ray within `distance`; a zero direction
    // tests the origin alone. A hit that starts inside is at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
