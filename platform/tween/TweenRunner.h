#pragma once

#include "platform/engine/scene/Component.h"

namespace tween {

// Advances the tweens each frame; lives on the hidden object that the
// manager makes with the first tween.
class TweenRunner final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "TweenRunner"; }
    void Update() override;
};

}  // namespace tween
