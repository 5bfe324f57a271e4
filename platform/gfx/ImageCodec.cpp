/*
 * Converts between encoded image bytes and four-channel textures through stb. Decoding checks
 * length, header and size before reading pixels, and reports failure by a return value and an
 * error text. Encoding throws instead, and gathers the PNG in a string through a callback.
 */
#include "platform/gfx/ImageCodec.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

namespace gfx {

namespace {
constexpr int kChannels = 4;

// stb hands over the output through this callback, possibly in several pieces, so each is appended
// to the string passed as context.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}
}  // namespace

bool ImageCodec::IsAllowedSize(std::int64_t width, std::int64_t height) {
    return engine::Texture2D::IsAllowedSize(width, height);
}

std::shared_ptr<engine::Texture2D> ImageCodec::Decode(std::string_view bytes, std::string& error) {
    // Starts as an empty texture that DecodeInto fills; on failure it is discarded.
    auto texture = std::make_shared<engine::Texture2D>(0, 0);
    if (!DecodeInto(*texture, bytes, error)) return nullptr;
    return texture;
}

bool ImageCodec::DecodeInto(engine::Texture2D& texture, std::string_view bytes, std::string& error) {
    // stb takes the length as an int, so larger inputs are refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "Not an image: " + std::to_string(bytes.size()) + " bytes";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header first, so that a huge image is refused before its pixels are allocated.
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
        error = std::string("Not a PNG or JPEG image: ") + stbi_failure_reason();
        return false;
    }
    if (!IsAllowedSize(width, height)) {
        error = "Image too large: " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    // Asks for four channels whatever the file holds; channels receives the file's own count and
    // isn't used for the size.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, kChannels);
    if (decoded == nullptr) {
        error = std::string("Corrupt image: ") + stbi_failure_reason();
        return false;
    }
    // Widened before multiplying, so the product isn't computed in int.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
    std::vector<std::uint8_t> pixels(decoded, decoded + size);
    // The buffer belongs to stb and must be released through it, hence the copy into a vector.
    stbi_image_free(decoded);
    // The texture is first touched here, so a failed decode leaves its former content in place.
    texture.Reinitialize(width, height, std::move(pixels));
    return true;
}

std::string ImageCodec::EncodePng(const engine::Texture2D& texture) {
    if (texture.isDestroyed()) throw std::invalid_argument("A destroyed texture cannot be encoded");
    std::string png;
    if (texture.width() == 0 || texture.height() == 0) {
        throw std::invalid_argument("A texture without pixels cannot be encoded as PNG");
    }
    // Bytes from one row to the next; rows are packed without padding.
    const int stride = texture.width() * kChannels;
    if (stbi_write_png_to_func(&AppendBytes, &png, texture.width(), texture.height(), kChannels,
                               texture.pixels().data(), stride) == 0) {
        throw std::runtime_error("PNG encoding failed");
    }
    return png;
}

std::string ImageCodec::EncodePngWithoutAlpha(const engine::Texture2D& texture) {
    if (texture.isDestroyed()) throw std::invalid_argument("A destroyed texture cannot be encoded");
    if (texture.width() == 0 || texture.height() == 0) {
        throw std::invalid_argument("A texture without pixels cannot be encoded as PNG");
    }
    constexpr int kRgb = 3;
    const auto& rgba = texture.pixels();
    // Three bytes for every four: a 2 x 2 texture shrinks from 16 bytes to 12.
    std::vector<std::uint8_t> rgb(rgba.size() / 4 * kRgb);
    for (std::size_t pixel = 0, count = rgba.size() / 4; pixel < count; ++pixel) {
        // Copies red, green and blue and skips alpha: pixel 2 goes from bytes 8 to 10 into bytes 6
        // to 8. Colours aren't blended, so a transparent pixel shows its stored colour.
        std::copy_n(rgba.begin() + static_cast<long>(pixel * 4), kRgb, rgb.begin() + static_cast<long>(pixel * kRgb));
    }
    std::string png;
    if (stbi_write_png_to_func(&AppendBytes, &png, texture.width(), texture.height(), kRgb, rgb.data(),
                               texture.width() * kRgb) == 0) {
        throw std::runtime_error("PNG encoding failed");
    }
    return png;
}

}  // namespace gfx
