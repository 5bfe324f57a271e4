#pragma once

#include <cstdlib>

#include "platform/engine/resources/Texture2D.h"
#include "support/MediaFixtures.h"

namespace gfx_test {

using testing_support::PngClaimingSize;
using testing_support::ReadMediaFixture;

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
