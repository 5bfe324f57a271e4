/*
 * Reads a texture's raw bytes and mixes the four texels around a coordinate into one colour. The
 * constructor finds the pixel pointer and size once, and Sample works from those, using Wrap for
 * neighbours beyond the border. The pointer is borrowed, so the texture must live and keep its
 * pixel storage as long as the sampler or a copy of it is used.
 */
#include "platform/gfx/TextureSampler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/resources/Texture2D.h"

namespace gfx {

TextureSampler::TextureSampler(const engine::Texture* texture)
    : TextureSampler(texture, texture ? texture->wrapMode() : engine::TextureWrapMode::Clamp) {}

TextureSampler::TextureSampler(const engine::Texture* texture, engine::TextureWrapMode wrapMode) : wrapMode_(wrapMode) {
    // Leaving early keeps the pointer null, which Sample answers with white. It also keeps a size
    // of 0 away from the remainder in Wrap.
    if (texture == nullptr || texture->isDestroyed() || texture->width() == 0 || texture->height() == 0) return;
    if (const auto* image = dynamic_cast<const engine::Texture2D*>(texture)) {
        pixels_ = image->pixels().data();
    } else if (const auto* target = dynamic_cast<const engine::RenderTexture*>(texture); target && target->IsCreated()) {
        pixels_ = target->colour().data();
    }
    if (pixels_ != nullptr) {
        width_ = texture->width();
        height_ = texture->height();
    }
}

int TextureSampler::Wrap(int index, int size) const {
    if (wrapMode_ == engine::TextureWrapMode::Repeat) {
        // The remainder takes the sign of the index: at size 4, index -1 gives -1 and is moved to
        // 3.
        const int wrapped = index % size;
        return wrapped < 0 ? wrapped + size : wrapped;
    }
    return std::clamp(index, 0, size - 1);
}

engine::Color TextureSampler::Sample(float u, float v) const {
    if (pixels_ == nullptr) return engine::Color::white();
    // The half texel puts whole numbers on texel centres: at width 4, u = 0.375 gives exactly 1,
    // so texel 1 is returned unmixed.
    const float x = u * static_cast<float>(width_) - 0.5f;
    const float y = v * static_cast<float>(height_) - 0.5f;
    // Converting such a value to int would be undefined.
    if (!std::isfinite(x) || !std::isfinite(y)) return engine::Color::clear();
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float fx = x - left;
    const float fy = y - top;
    // Far-off coordinates are brought near the texture first, so the indices stay in range.
    const auto near = [](float at, int size) {
        // The span is a multiple of the size, so the repeat position is kept: at size 4, -9
        // becomes -1 + 8 = 7, and Wrap gives 3, just as for -9 itself.
        const double span = 2.0 * size;
        return static_cast<int>(std::fmod(static_cast<double>(at), span) + (at < 0 ? span : 0));
    };
    const bool repeat = wrapMode_ == engine::TextureWrapMode::Repeat;
    // When clamping, one step beyond either end is enough, as both neighbours then fall on the
    // same edge texel.
    const int x0 = repeat ? near(left, width_) : static_cast<int>(std::clamp(left, -1.0f, static_cast<float>(width_)));
    const int y0 = repeat ? near(top, height_) : static_cast<int>(std::clamp(top, -1.0f, static_cast<float>(height_)));
    const int columns[2] = {Wrap(x0, width_), Wrap(x0 + 1, width_)};
    const int rows[2] = {Wrap(y0, height_), Wrap(y0 + 1, height_)};
    float channels[4] = {0, 0, 0, 0};
    // The weights add up to 1. With fx 0.25 and fy 0.5 they are 0.375 and 0.125 in each row.
    const float weights[2][2] = {{(1 - fx) * (1 - fy), fx * (1 - fy)}, {(1 - fx) * fy, fx * fy}};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const std::uint8_t* texel =
                pixels_ + (static_cast<std::size_t>(rows[j]) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(columns[i])) * 4;
            for (int k = 0; k < 4; ++k) channels[k] += weights[j][i] * static_cast<float>(texel[k]);
        }
    }
    return {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

}  // namespace gfx
