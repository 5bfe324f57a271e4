#pragma once

#include <memory>
#include <utility>

#include "platform/engine/resources/Sprite.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/values/Bounds.h"
#include "platform/engine/values/Color.h"

namespace engine {

// A sprite drawn in the world.
class SpriteRenderer final : public Renderer {
public:
    std::string_view kindName() const noexcept override { return "SpriteRenderer"; }
    const std::shared_ptr<Sprite>& sprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const noexcept { return color_; }
    void SetColor(Color color) { color_ = color; }

    // The world box around the sprite as the transform places it; a box of no
    // size at the object's position without a sprite.
    Bounds bounds() const;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace engine
