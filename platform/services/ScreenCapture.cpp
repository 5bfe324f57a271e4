#include "platform/services/ScreenCapture.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/engine/frame/detail/EngineState.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace services {

namespace {
struct ScreenCaptureState {
    ScreenCapture::Script script;
};
ScreenCaptureState& State() { return engine::detail::Service<ScreenCaptureState>(); }

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}
}  // namespace

ScreenCapture::Script& ScreenCapture::Answers() { return State().script; }

std::string ScreenCapture::ReadScreenAsPng(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the screen has no pixels");
    const engine::Color colour = State().script.colour;
    const std::uint8_t pixel[3] = {Channel(colour.r), Channel(colour.g), Channel(colour.b)};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0; i < pixels.size(); i += 3) std::copy(pixel, pixel + 3, pixels.begin() + i);
    std::string png;
    if (stbi_write_png_to_func(&Append, &png, width, height, 3, pixels.data(), width * 3) == 0)
        throw std::runtime_error("the screen could not be encoded");
    return png;
}

}  // namespace services
