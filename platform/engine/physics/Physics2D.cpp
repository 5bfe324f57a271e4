/*
 * Answers point and ray queries by asking each enabled collider in turn. All queries walk the same
 * front-to-back list, sorted anew on each call, so depth changes count at once. Point queries take
 * colliders in that order, while the ray query ranks by distance first and lets the order settle
 * ties.
 */
#include "platform/engine/physics/Physics2D.h"

#include <algorithm>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/physics/detail/Physics2DState.h"

namespace engine {

namespace {

// The enabled colliders, nearest the camera first (stable, so the enabling order breaks ties).
std::vector<Collider2D*> CollidersFrontToBack() {
    // A copy, because sorting the shared list would lose the enabling order that breaks ties.
    std::vector<Collider2D*> colliders = detail::Service<detail::Physics2DState>().enabled;
    std::stable_sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return colliders;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    for (Collider2D* collider : CollidersFrontToBack()) {
        if (collider->OverlapPoint(point)) return collider;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : CollidersFrontToBack()) {
        if (collider->OverlapPoint(point)) found.push_back(collider);
    }
    return found;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    RaycastHit2D hit;
    if (direction.sqrMagnitude() == 0) {
        hit.collider = OverlapPoint(origin);
        hit.point = origin;
        return hit;
    }
    // A unit direction makes each entry a world distance: (3, 4) becomes (0.6, 0.8), so `distance`
    // compares directly.
    const Vector2 unit = direction / direction.magnitude();
    for (Collider2D* collider : CollidersFrontToBack()) {
        const std::optional<float> entry = collider->RayEntry(origin, unit);
        // The strict comparison keeps the earlier collider, the one nearer the camera, when
        // distances are equal.
        if (entry && *entry <= distance && (!hit || *entry < hit.distance)) {
            hit.collider = collider;
            hit.distance = *entry;
        }
    }
    if (hit) hit.point = origin + unit * hit.distance;
    return hit;
}

}  // namespace engine
