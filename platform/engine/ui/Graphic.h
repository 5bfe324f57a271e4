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

private:
    Color color_ = Color::white();
};

}  // namespace engine
