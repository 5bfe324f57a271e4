#pragma once

#include <cstdint>

#include "platform/engine/resources/Texture.h"
#include "platform/engine/values/Color.h"

namespace gfx {

// Bilinear sampling of a texture's 8-bit RGBA pixels (a Texture2D or a
// RenderTexture). Texture coordinate u runs 0 to 1 from the left column to
// the right one and v from the first (top) row to the last, texel centres at
// (i + 0.5) / size; outside 0 to 1 the texture's wrap mode holds the edge or
// repeats. A missing or destroyed texture samples as opaque white.
class TextureSampler {
public:
    explicit TextureSampler(const engine::Texture* texture);
    TextureSampler(const engine::Texture* texture, engine::TextureWrapMode wrapMode);

    engine::Color Sample(float u, float v) const;

private:
    int Wrap(int index, int size) const;

    const std::uint8_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    engine::TextureWrapMode wrapMode_ = engine::TextureWrapMode::Clamp;
};

}  // namespace gfx
