/*
 * Treats the capsule as two discs joined by a rectangle, all derived from the size and direction
 * by parts(). Containment measures the distance to the segment between the disc centres. Ray entry
 * takes the nearest hit among the three pieces.
 */
#include "platform/engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/detail/RayShapes.h"

namespace engine {

CapsuleCollider2D::Parts CapsuleCollider2D::parts() const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float along = vertical ? size_.y : size_.x;
    const float across = vertical ? size_.x : size_.y;
    if (along <= across) return {Vector2::zero(), along / 2};
    // The default size of 0.5 by 1, vertical, gives a reach of 0.25 and a radius of 0.25, so the
    // discs end exactly at the box's edges.
    const float reach = (along - across) / 2;
    return {vertical ? Vector2(0, reach) : Vector2(reach, 0), across / 2};
}

bool CapsuleCollider2D::ShapeContains(Vector2 point) const {
    const Parts shape = parts();
    // The nearest point of the segment between the two disc centres.
    const Vector2 axis = shape.endCentre * 2;
    const float lengthSquared = axis.sqrMagnitude();
    // Clamping keeps the nearest point on the segment; the length check avoids dividing by zero
    // when both centres meet.
    const float t = lengthSquared > 0 ? std::clamp(Vector2::Dot(point + shape.endCentre, axis) / lengthSquared, 0.0f, 1.0f) : 0;
    const Vector2 nearest = -shape.endCentre + axis * t;
    return (point - nearest).sqrMagnitude() <= shape.radius * shape.radius;
}

std::optional<float> CapsuleCollider2D::ShapeEntry(Vector2 origin, Vector2 direction) const {
    const Parts shape = parts();
    const Vector2 reach{std::fabs(shape.endCentre.x), std::fabs(shape.endCentre.y)};
    // For a lone disc this is a flat box within the disc, so it never gives an earlier entry.
    const Vector2 middle = reach + (reach.x > 0 ? Vector2(0, shape.radius) : Vector2(shape.radius, 0));
    std::optional<float> entry = detail::Nearer(detail::RayEntersCircle(origin, direction, shape.endCentre, shape.radius),
                                                detail::RayEntersCircle(origin, direction, -shape.endCentre, shape.radius));
    return detail::Nearer(entry, detail::RayEntersBox(origin, direction, middle));
}

}  // namespace engine
