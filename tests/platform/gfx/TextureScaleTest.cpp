/*
 * Checks bilinear scaling byte for byte on textures of four bytes per pixel. Small known images
 * pin the sampling rule and the row order, while seeded noise supplies larger inputs whose results
 * are compared between two ways of scaling: several threads against one, and in place against a
 * copy. Degenerate and impossible sizes come last, together with textures already destroyed.
 */
#include "platform/gfx/TextureScale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "GfxFixtures.h"
#include "platform/gfx/ImageCodec.h"

namespace gfx_test {
namespace {

using gfx::TextureScale;

// The fixed seed gives the same bytes on each call, so sources of equal size are interchangeable
// between runs.
engine::Texture2D Noise(int width, int height) {
    std::mt19937 random(7);
    // Widening the first factor makes the whole product a size_t rather than an int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (auto& p : pixels) p = static_cast<std::uint8_t>(random());
    return engine::Texture2D(width, height, std::move(pixels));
}

TEST(GfxTextureScale, BilinearBlendsNeighboursAndKeepsTheEnds) {
    // Black to white over two pixels, stretched to three: the last sample lands a third of a
    // pixel before the source's end.
    engine::Texture2D texture(2, 1, {0, 0, 0, 255, 255, 255, 255, 255});
    TextureScale::Bilinear(texture, 3, 1);
    ASSERT_EQ(texture.width(), 3);
    ASSERT_EQ(texture.height(), 1);
    EXPECT_EQ(texture.pixels(), (std::vector<std::uint8_t>{0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255}));
}

TEST(GfxTextureScale, RowsStayWhereTheyAre) {
    std::string error;
    const auto texture = gfx::ImageCodec::Decode(ReadMediaFixture("red-over-blue.png"), error);
    ASSERT_NE(texture, nullptr) << error;
    TextureScale::Bilinear(*texture, 8, 4);
    EXPECT_TRUE(Near(PixelAt(*texture, 0, 0), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(PixelAt(*texture, 7, 3), {0, 0, 255, 255}, 0));
}

TEST(GfxTextureScale, AnyNumberOfThreadsGivesTheSamePixels) {
    const engine::Texture2D source = Noise(301, 517);
    const auto alone = TextureScale::BilinearCopy(source, 640, 333, 1);
    // 333 rows do not divide evenly among 2, 8 or 64 threads, so uneven shares of the work are
    // covered too.
    for (const unsigned threads : {2u, 3u, 8u, 64u}) {
        EXPECT_EQ(TextureScale::BilinearCopy(source, 640, 333, threads)->pixels(), alone->pixels()) << threads;
    }
}

TEST(GfxTextureScale, ACopyLeavesTheSourceAndInPlaceResizesIt) {
    engine::Texture2D source = Noise(40, 20);
    const auto before = source.pixels();
    const auto copy = TextureScale::BilinearCopy(source, 20, 10);
    EXPECT_EQ(copy->width(), 20);
    EXPECT_EQ(copy->height(), 10);
    EXPECT_EQ(source.width(), 40);
    EXPECT_EQ(source.pixels(), before);
    TextureScale::Bilinear(source, 20, 10);
    EXPECT_EQ(source.pixels(), copy->pixels());
}

TEST(GfxTextureScale, ZeroSidesGiveNoPixelsAndHugeOrDestroyedTexturesThrow) {
    engine::Texture2D texture = Noise(4, 4);
    TextureScale::Bilinear(texture, 0, 7);
    EXPECT_EQ(texture.width(), 0);
    EXPECT_EQ(texture.height(), 7);
    EXPECT_TRUE(texture.pixels().empty());
    TextureScale::Bilinear(texture, 3, 3);
    // The source has no pixels to sample at this point, so the result is 3 * 3 * 4 = 36 zero
    // bytes.
    EXPECT_EQ(texture.pixels(), std::vector<std::uint8_t>(36, 0));

    engine::Texture2D other = Noise(4, 4);
    // These sides would need 40,000,000,000 bytes, more than 32 bits can count. The width check
    // below shows that a refused size leaves the texture as it was.
    EXPECT_THROW(TextureScale::Bilinear(other, 100'000, 100'000), std::invalid_argument);
    EXPECT_THROW(TextureScale::Bilinear(other, -1, 4), std::invalid_argument);
    EXPECT_EQ(other.width(), 4);
    other.Destroy();
    EXPECT_THROW(TextureScale::BilinearCopy(other, 2, 2), std::invalid_argument);
}

}  // namespace
}  // namespace gfx_test
