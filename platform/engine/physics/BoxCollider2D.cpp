/*
 * Tests a rectangle centred on the origin of shape space by comparing against half its size, which
 * is also what RayEntersBox expects.
 */
#include "platform/engine/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/physics/detail/RayShapes.h"

namespace engine {

bool BoxCollider2D::ShapeContains(Vector2 point) const {
    return std::fabs(point.x) <= size_.x / 2 && std::fabs(point.y) <= size_.y / 2;
}

std::optional<float> BoxCollider2D::ShapeEntry(Vector2 origin, Vector2 direction) const {
    return detail::RayEntersBox(origin, direction, size_ * 0.5f);
}

}  // namespace engine
