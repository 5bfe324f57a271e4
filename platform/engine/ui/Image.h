/*
 * Keeps a shared reference to the sprite this graphic shows; setting another sprite drops the old
 * reference, and passing an empty pointer leaves the graphic with no sprite.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/resources/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// A sprite drawn on a canvas.
class Image final : public Graphic {
public:
    std::string_view kindName() const noexcept override { return "Image"; }
    const std::shared_ptr<Sprite>& sprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
