#include "platform/engine/resources/Texture2D.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
std::size_t ByteCount(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("A texture's sides cannot be negative");
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
}  // namespace

Texture2D::Texture2D(int width, int height) : Texture(width, height), pixels_(ByteCount(width, height)) {}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels) : Texture(width, height) {
    Reinitialize(width, height, std::move(pixels));
}

void Texture2D::Reinitialize(int width, int height, std::vector<std::uint8_t> pixels) {
    if (pixels.size() != ByteCount(width, height)) {
        throw std::invalid_argument("Texture pixels do not match its size");
    }
    SetSize(width, height);
    pixels_ = std::move(pixels);
}

int Texture2D::mipmapCount() const noexcept {
    int side = std::max(width(), height());
    int levels = 1;
    while (side > 1) {
        side /= 2;
        ++levels;
    }
    return levels;
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const auto white = std::make_shared<Texture2D>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 0xFF));
    return white;
}

void Texture2D::ReleaseContents() {
    pixels_.clear();
    pixels_.shrink_to_fit();
}

}  // namespace engine
