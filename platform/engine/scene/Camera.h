#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/scene/CameraClearFlags.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/values/Color.h"
#include "platform/engine/values/Ray.h"
#include "platform/engine/values/Vector3.h"

namespace engine {

// A camera looking along its transform's forward axis at the whole screen
// (Screen::width() by Screen::height() pixels), or at its target texture when
// it has one. Headless, only cameras with a target texture draw (the renderer
// that the host installs as the engine's render hook); every camera converts
// between screen points and world points.
class Camera final : public Component {
public:
    std::string_view kindName() const noexcept override { return "Camera"; }
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera on an active object tagged "MainCamera", in the
    // order the cameras were enabled; nullptr when there is none.
    static Camera* main();
    // The enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& enabledCameras();

    CameraClearFlags clearFlags() const noexcept { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const noexcept { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    bool orthographic() const noexcept { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, for an orthographic camera.
    float orthographicSize() const noexcept { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // The vertical field of view in degrees, for a perspective camera.
    float fieldOfView() const noexcept { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const noexcept { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const noexcept { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // Cameras draw in increasing depth.
    float depth() const noexcept { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // What it draws into; nullptr for the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const noexcept { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // Bit n set: objects on layer n are drawn. All layers unless set.
    int cullingMask() const noexcept { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // The target texture's size, or the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height.
    float aspect() const;

    // A screen point (pixels from the lower left corner, z the distance in
    // front of the camera in world units) to the world point, and back.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The ray from the near plane through a screen point (z ignored).
    Ray ScreenPointToRay(Vector3 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Half the view's height at `distance` in front of the camera.
    float HalfHeightAt(float distance) const;

    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_ = Color::black();
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    float depth_ = 0;
    std::shared_ptr<RenderTexture> targetTexture_;
    int cullingMask_ = -1;
};

}  // namespace engine
