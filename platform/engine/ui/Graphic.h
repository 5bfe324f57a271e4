#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/values/Color.h"

namespace engine {

// Base of what a canvas draws: images, texts, media; each has a tint.
class Graphic : public Component {
public:
    std::string_view kindName() const noexcept override { return "Graphic"; }
    Color color() const noexcept { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether the event system's raycasts find it.
    bool raycastTarget() const noexcept { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
