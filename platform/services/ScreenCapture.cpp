/*
 * Produces a PNG of a screen filled with one scripted colour. The colour is converted to bytes
 * once, repeated over a pixel buffer and passed through a texture to the encoder.
 */
#include "platform/services/ScreenCapture.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/gfx/ImageCodec.h"

namespace services {

namespace {
struct ScreenCaptureState {
    ScreenCapture::Script script;
};
ScreenCaptureState& State() { return engine::detail::Service<ScreenCaptureState>(); }

// Clamps first because converting an out-of-range float to a byte is undefined; adding 0.5 rounds
// to nearest, so 0.5 becomes 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

ScreenCapture::Script& ScreenCapture::Answers() { return State().script; }

std::string ScreenCapture::ReadScreenAsPng(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the screen has no pixels");
    const engine::Color colour = State().script.colour;
    const std::uint8_t pixel[4] = {Channel(colour.r), Channel(colour.g), Channel(colour.b), 255};
    // Widened before multiplying, so the product is not computed in int; the check above keeps
    // negatives from turning into huge sizes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(pixel, pixel + 4, pixels.begin() + i);
    return gfx::ImageCodec::EncodePngWithoutAlpha(engine::Texture2D(width, height, std::move(pixels)));
}

}  // namespace services
