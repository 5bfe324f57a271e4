/*
 * Owns RGBA pixels whose byte count is checked against the size whenever they are supplied.
 * ByteCount guards both constructors and Reinitialize, and ReadPixels relies on that match to
 * index rows directly. Destroying frees the pixels but leaves width and height, so ReadPixels
 * tests isDestroyed first.
 */
#include "platform/engine/resources/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/resources/RenderTexture.h"

namespace engine {

namespace {
std::size_t ByteCount(int width, int height) {
    if (!Texture2D::IsAllowedSize(width, height)) {
        throw std::invalid_argument("Texture size not allowed: " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
}  // namespace

bool Texture2D::IsAllowedSize(std::int64_t width, std::int64_t height) noexcept {
    // The sides are tested before the product, which keeps it well within 64 bits. 8192 x 8192 is
    // exactly kMaxPixels and passes; 16384 x 16384 does not.
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

Texture2D::Texture2D(int width, int height) : Texture(width, height), pixels_(ByteCount(width, height)) {}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels) : Texture(width, height) {
    Reinitialize(width, height, std::move(pixels));
}

void Texture2D::Reinitialize(int width, int height, std::vector<std::uint8_t> pixels) {
    // Checked before any change, so a mismatch leaves the old image in place.
    if (pixels.size() != ByteCount(width, height)) {
        throw std::invalid_argument("Texture pixels do not match its size");
    }
    SetSize(width, height);
    pixels_ = std::move(pixels);
}

void Texture2D::ReadPixels(const RenderTexture& source, Rect window, int destX, int destY) {
    if (!source.IsCreated() || isDestroyed()) return;
    // A bare cast would round towards zero: floor takes -0.5 to -1, the cast would give 0.
    const int left = static_cast<int>(std::floor(window.x));
    const int top = static_cast<int>(std::floor(window.y));
    // The columns that lie inside both textures.
    const int skip = std::max({0, -left, -destX});
    // With left -2, destX 1, a window 10 wide, a source 8 wide and this texture 6 wide, skip is 2
    // and columns is min(10, 10, 5) - 2 = 3, so source columns 0 to 2 go to columns 3 to 5.
    const int columns = std::min({static_cast<int>(window.width), source.width() - left, width() - destX}) - skip;
    if (columns <= 0) return;
    const auto& from = source.colour();
    for (int row = 0; row < static_cast<int>(window.height); ++row) {
        const int sourceRow = top + row;
        const int destRow = destY + row;
        if (sourceRow < 0 || sourceRow >= source.height() || destRow < 0 || destRow >= height()) continue;
        const auto at = (static_cast<std::size_t>(sourceRow) * static_cast<std::size_t>(source.width()) +
                         static_cast<std::size_t>(left + skip)) * 4;
        const auto to = (static_cast<std::size_t>(destRow) * static_cast<std::size_t>(width()) +
                         static_cast<std::size_t>(destX + skip)) * 4;
        std::copy_n(from.begin() + static_cast<long>(at), static_cast<std::size_t>(columns) * 4,
                    pixels_.begin() + static_cast<long>(to));
    }
}

int Texture2D::mipmapCount() const noexcept {
    // Halving rounds down: 300 x 200 goes 300, 150, 75, 37, 18, 9, 4, 2, 1, which is 9 levels. An
    // empty texture counts 1.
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
