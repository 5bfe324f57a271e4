/*
 * Holds colour and stencil buffers that are allocated on first use and can be dropped and made
 * again. The non-const accessors, and Clear through them, call Create first, so drawing code needs
 * no explicit call. The two buffers are made and freed together because IsCreated looks at the
 * colour alone.
 */
#include "platform/engine/resources/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/resources/Texture2D.h"

namespace engine {

namespace {
// Runs while the base class is being initialised, so a size that is not allowed throws before any
// buffer exists.
int CheckedWidth(int width, int height) {
    if (!Texture2D::IsAllowedSize(width, height)) {
        throw std::invalid_argument("Render texture size not allowed: " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    return width;
}

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128, and values over 1 give 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, bool sRGB)
    : Texture(CheckedWidth(width, height), height), depthBits_(depthBits), sRGB_(sRGB) {}

void RenderTexture::Create() {
    // After Destroy nothing is allocated, so the accessors return empty buffers and clearing does
    // nothing.
    if (IsCreated() || isDestroyed()) return;
    const std::size_t pixels = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
    colour_.assign(pixels * 4, 0);
    stencil_.assign(pixels, 0);
}

void RenderTexture::Release() {
    colour_.clear();
    colour_.shrink_to_fit();
    stencil_.clear();
    stencil_.shrink_to_fit();
}

std::vector<std::uint8_t>& RenderTexture::colour() {
    Create();
    return colour_;
}

std::vector<std::uint8_t>& RenderTexture::stencil() {
    Create();
    return stencil_;
}

void RenderTexture::Clear(Color clearColour) {
    std::vector<std::uint8_t>& pixels = colour();
    const std::uint8_t rgba[4] = {ToByte(clearColour.r), ToByte(clearColour.g), ToByte(clearColour.b),
                                  ToByte(clearColour.a)};
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(rgba, rgba + 4, pixels.begin() + static_cast<long>(i));
    ClearStencil();
}

void RenderTexture::ClearStencil() {
    std::vector<std::uint8_t>& marks = stencil();
    std::fill(marks.begin(), marks.end(), 0);
}

}  // namespace engine
