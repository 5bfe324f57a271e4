#pragma once

#include "platform/engine/scene/Component.h"

namespace engine {

// Keeps its rectangle at a width-to-height ratio.
class AspectRatioFitter final : public Component {
public:
    std::string_view kindName() const noexcept override { return "AspectRatioFitter"; }
    float aspectRatio() const noexcept { return aspectRatio_; }
    void SetAspectRatio(float ratio) { aspectRatio_ = ratio; }

private:
    float aspectRatio_ = 1;
};

}  // namespace engine
