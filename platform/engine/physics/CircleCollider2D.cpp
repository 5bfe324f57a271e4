/*
 * Tests a disc centred on the origin of shape space; comparing squared lengths avoids a square
 * root, and the rim counts as covered.
 */
#include "platform/engine/physics/CircleCollider2D.h"

#include "platform/engine/physics/detail/RayShapes.h"

namespace engine {

bool CircleCollider2D::ShapeContains(Vector2 point) const { return point.sqrMagnitude() <= radius_ * radius_; }

std::optional<float> CircleCollider2D::ShapeEntry(Vector2 origin, Vector2 direction) const {
    return detail::RayEntersCircle(origin, direction, Vector2::zero(), radius_);
}

}  // namespace engine
