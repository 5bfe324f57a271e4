#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/resources/Texture2D.h"

namespace gfx_test {

// 16 × 16 images whose upper eight rows are red and lower eight blue.
inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(NATIVE_SHELL_SOURCE_DIR) + "/tests/platform/gfx/fixtures/" + name,
                       std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct Rgba {
    int r, g, b, a;
};

inline Rgba PixelAt(const engine::Texture2D& texture, int x, int y) {
    const auto* p = &texture.pixels()[(static_cast<std::size_t>(y) * texture.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Each channel within `tolerance` of the expected one (lossy files are a little off).
inline bool Near(Rgba actual, Rgba expected, int tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

}  // namespace gfx_test
