#pragma once

#include <string>

#include "platform/engine/values/Color.h"

namespace services {

// Reads what the screen shows. Headless, the screen shows one colour,
// scripted through Answers() (black unless set).
class ScreenCapture {
public:
    struct Script {
        engine::Color colour{0, 0, 0, 1};
    };
    static Script& Answers();

    // The screen's pixels, width x height, as a PNG file of 8-bit RGB without
    // alpha; std::invalid_argument for a size without pixels or one that no
    // texture may have (engine::Texture2D::IsAllowedSize).
    static std::string ReadScreenAsPng(int width, int height);
};

}  // namespace services
