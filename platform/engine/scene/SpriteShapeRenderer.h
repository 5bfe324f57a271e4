#pragma once

#include "platform/engine/scene/Renderer.h"
#include "platform/engine/values/Color.h"

namespace engine {

// Draws a shape filled and edged with sprites in the world; headless, it keeps its tint.
class SpriteShapeRenderer final : public Renderer {
public:
    std::string_view kindName() const noexcept override { return "SpriteShapeRenderer"; }
    Color color() const noexcept { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    Color color_ = Color::white();
};

}  // namespace engine
