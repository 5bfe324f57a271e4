/*
 * Converts between screen pixels and world points for a camera, and keeps the shared list of
 * enabled cameras that main() searches. Both conversions go through camera space, where z is the
 * distance forward, and both size the view with HalfHeightAt and aspect(), so a change to one
 * needs its inverse in the other.
 */
#include "platform/engine/scene/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/detail/CameraState.h"
#include "platform/engine/values/Quaternion.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : detail::Service<detail::CameraState>().enabled) {
        if (camera->gameObject()->CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::enabledCameras() { return detail::Service<detail::CameraState>().enabled; }

// Appending keeps the list in enable order. A camera disabled and enabled again goes to the end,
// which can change what main() returns.
void Camera::OnEnable() { detail::Service<detail::CameraState>().enabled.push_back(this); }
void Camera::OnDisable() { std::erase(detail::Service<detail::CameraState>().enabled, this); }

int Camera::pixelWidth() const { return targetTexture_ ? targetTexture_->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture_ ? targetTexture_->height() : Screen::height(); }

float Camera::aspect() const {
    const int height = pixelHeight();
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic_) return orthographicSize_;
    // Dividing by 360 halves the angle as it turns degrees into radians: 60 degrees at distance 10
    // gives 10 * tan(30 degrees), about 5.77.
    return distance * std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const float halfHeight = HalfHeightAt(screenPoint.z);
    // Maps pixels to -1 to 1 across the view: x = 600 on a width of 800 gives 0.5.
    const float viewX = screenPoint.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float viewY = screenPoint.y / static_cast<float>(pixelHeight()) * 2 - 1;
    const Vector3 local{viewX * halfHeight * aspect(), viewY * halfHeight, screenPoint.z};
    return transform()->position() + transform()->rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const Vector3 start = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane_});
    // The direction comes from two points one unit apart in depth, so it spreads with perspective
    // and stays parallel to forward when orthographic.
    return Ray(start, ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane_ + 1}) - start);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 local =
        Quaternion::Inverse(transform()->rotation()) * (worldPoint - transform()->position());
    const float halfHeight = HalfHeightAt(local.z);
    const float viewX = local.x / (halfHeight * aspect());
    const float viewY = local.y / halfHeight;
    return {(viewX + 1) / 2 * static_cast<float>(pixelWidth()),
            (viewY + 1) / 2 * static_cast<float>(pixelHeight()), local.z};
}

}  // namespace engine
