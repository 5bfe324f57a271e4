#include "platform/engine/physics/Collider2D.h"

#include <algorithm>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/physics/detail/Physics2DState.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return ShapeContains(ToShape(worldPoint)); }

std::optional<float> Collider2D::RayEntry(Vector2 origin, Vector2 direction) const {
    const Vector2 start = ToShape(origin);
    if (ShapeContains(start)) return 0.0f;
    // The transform is affine, so a fraction along the world ray is the same
    // fraction along its image in the shape's space.
    return ShapeEntry(start, ToShape(origin + direction) - start);
}

Vector2 Collider2D::ToShape(Vector2 worldPoint) const {
    const Vector3 local = transform()->InverseTransformPoint({worldPoint.x, worldPoint.y, transform()->position().z});
    return Vector2{local.x, local.y} - offset_;
}

void Collider2D::OnEnable() { detail::Service<detail::Physics2DState>().enabled.push_back(this); }

void Collider2D::OnDisable() { std::erase(detail::Service<detail::Physics2DState>().enabled, this); }

}  // namespace engine
