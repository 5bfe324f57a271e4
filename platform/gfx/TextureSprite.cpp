/*
 * Builds a sprite that covers a whole texture and takes over its name.
 */
#include "platform/gfx/TextureSprite.h"

#include <stdexcept>
#include <utility>

namespace gfx {

std::shared_ptr<engine::Sprite> TextureSprite::Create(std::shared_ptr<engine::Texture2D> texture,
                                                      engine::Vector2 pivot, float pixelsPerUnit) {
    // Checked first, because the next line already reads the texture's size.
    if (!texture) throw std::invalid_argument("A sprite needs a texture");
    const engine::Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = std::make_shared<engine::Sprite>(texture, rect, pivot, pixelsPerUnit);
    sprite->SetName(texture->name());
    return sprite;
}

}  // namespace gfx
