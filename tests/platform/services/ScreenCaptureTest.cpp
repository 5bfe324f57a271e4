/*
 * Reads a scripted screen as PNG bytes and decodes them again to check size and pixels, then
 * checks the sizes that are refused.
 */
#include "platform/services/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/gfx/ImageCodec.h"

namespace {

using services::ScreenCapture;

TEST(ScreenCaptureTest, TheScreenIsAnOpaquePngOfItsSizeInTheScriptedColourClampedToItsChannels) {
    engine::Engine engine;
    // Channels are clamped and scaled to bytes: 0.2 * 255 = 51, 1.5 becomes 255 and -1 becomes 0.
    // The alpha of 0 is ignored, as the picture is always opaque.
    ScreenCapture::Answers().colour = {0.2f, 1.5f, -1, 0};
    std::string error;
    const auto image = gfx::ImageCodec::Decode(ScreenCapture::ReadScreenAsPng(3, 2), error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->height(), 2);
    std::vector<std::uint8_t> expected;
    for (int pixel = 0; pixel < 6; ++pixel) expected.insert(expected.end(), {51, 255, 0, 255});
    EXPECT_EQ(image->pixels(), expected);
}

TEST(ScreenCaptureTest, AScreenWithoutPixelsOrTooLargeForATextureIsRefused) {
    engine::Engine engine;
    // The last size is one pixel wider than a texture may be.
    const int sizes[][2] = {{0, 2}, {2, 0}, {-1, 5}, {engine::Texture2D::kMaxSide + 1, 1}};
    for (const auto& size : sizes) {
        EXPECT_THROW(ScreenCapture::ReadScreenAsPng(size[0], size[1]), std::invalid_argument)
            << size[0] << " x " << size[1];
    }
}

}  // namespace
