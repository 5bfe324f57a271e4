#pragma once

#include <memory>
#include <utility>

#include "platform/engine/resources/Sprite.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SpriteMaskInteraction.h"
#include "platform/engine/values/Bounds.h"
#include "platform/engine/values/Vector2.h"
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
    // Mirrors the drawing along its vertical or horizontal axis.
    bool flipX() const noexcept { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const noexcept { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteMaskInteraction maskInteraction() const noexcept { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    // The size it draws the sprite at in its own space, in world units; zero without a sprite.
    Vector2 size() const;
    // The world box around the drawn sprite; without a sprite, an empty box at the object's position.
    Bounds bounds() const;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine
