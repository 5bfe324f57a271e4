#pragma once

#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/RenderMode.h"

namespace engine {

// The root of a piece of UI: how it is drawn and sorted. Its layout needs no
// update step, since rectangles are computed when they are read.
class Canvas final : public Component {
public:
    std::string_view kindName() const noexcept override { return "Canvas"; }
    // The layout pass: every enabled layout group on an active object places
    // its children, outer groups before the groups inside them. Rectangles
    // themselves are always current, since they are computed when read.
    static void ForceUpdateCanvases();

    RenderMode renderMode() const noexcept { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of a ScreenSpaceCamera or WorldSpace canvas; nullptr when none.
    Camera* worldCamera() const noexcept { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    int sortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Whether a nested canvas sorts by its own order instead of its parent's.
    bool overrideSorting() const noexcept { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
    // UI units to pixels.
    float scaleFactor() const noexcept { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
};

}  // namespace engine
