#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/resources/Texture2D.h"

namespace gfx {

// PNG and JPEG files to textures and textures to PNG files. Images too large
// to hold safely are refused before their pixels are allocated.
class ImageCodec {
public:
    static constexpr int kMaxSide = engine::Texture2D::kMaxSide;
    static constexpr std::int64_t kMaxPixels = engine::Texture2D::kMaxPixels;

    // Whether a texture of this size may be made (engine::Texture2D::IsAllowedSize).
    static bool IsAllowedSize(std::int64_t width, std::int64_t height);

    // A new texture holding the decoded PNG or JPEG image; nullptr with `error` set when
    // the bytes are no such image or it is too large.
    static std::shared_ptr<engine::Texture2D> Decode(std::string_view bytes, std::string& error);
    // Gives `texture` the decoded image's size and pixels; false with `error` set, and the
    // texture unchanged, when the bytes cannot be decoded.
    static bool DecodeInto(engine::Texture2D& texture, std::string_view bytes, std::string& error);
    // The texture as a PNG file; a destroyed texture cannot be encoded (std::invalid_argument).
    static std::string EncodePng(const engine::Texture2D& texture);
    // The same with three channels per pixel, the alpha left out.
    static std::string EncodePngWithoutAlpha(const engine::Texture2D& texture);
};

}  // namespace gfx
