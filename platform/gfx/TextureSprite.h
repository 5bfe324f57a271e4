#pragma once

#include <memory>

#include "platform/engine/resources/Sprite.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/values/Vector2.h"

namespace gfx {

// Sprites that show a whole texture.
class TextureSprite {
public:
    // A sprite over all of `texture`, named after it; `pivot` as a fraction of its size.
    static std::shared_ptr<engine::Sprite> Create(std::shared_ptr<engine::Texture2D> texture,
                                                  engine::Vector2 pivot = engine::Vector2(0.5f, 0.5f),
                                                  float pixelsPerUnit = 100);
};

}  // namespace gfx
