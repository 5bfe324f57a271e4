/*
 * Casts a ray from a screen point, meets it with the plane of a rectangle and takes the hit into
 * the rectangle's local space. The edges aren't tested, so a point outside the rectangle still
 * gives true.
 */
#include "platform/engine/scene/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/RectTransform.h"

namespace engine {

namespace {
// Beyond any overlay canvas, as seen from the screen.
constexpr float kOverlayRayStart = -100000;
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 origin{screenPoint.x, screenPoint.y, kOverlayRayStart};
    Vector3 direction = Vector3::forward();
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane()});
        direction = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane() + 1}) - origin;
    }
    const Vector3 normal = rect.forward();
    const float across = Vector3::Dot(direction, normal);
    if (std::fabs(across) < 1e-6f) return false;
    // Solves Dot(origin + direction * distance - position, normal) = 0. The direction isn't
    // normalized, so distance counts multiples of its length; the sign alone tells front from
    // behind.
    const float distance = Vector3::Dot(rect.position() - origin, normal) / across;
    if (distance < 0) return false;
    const Vector3 local = rect.InverseTransformPoint(origin + direction * distance);
    localPoint = {local.x, local.y};
    return true;
}

}  // namespace engine
