/*
 * Checks the rules that tie a texture's size to its pixel buffer of four bytes a pixel.
 * Construction and Reinitialize both reject a buffer of the wrong length, and Destroy empties it.
 * Mip levels are derived from the size alone.
 */
#include "platform/engine/resources/Texture2D.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine_test {
namespace {

using engine::Texture2D;

TEST(EngineTexture2D, NewTexturesHoldTransparentBlackPixels) {
    const Texture2D texture(3, 2);
    EXPECT_EQ(texture.pixels(), std::vector<std::uint8_t>(3 * 2 * 4, 0));
    EXPECT_THROW(Texture2D(-1, 2), std::invalid_argument);
    // 2 x 2 pixels need 16 bytes, so 15 are refused.
    EXPECT_THROW(Texture2D(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
}

TEST(EngineTexture2D, MipChainCountsHalvingsOfTheLargerSide) {
    // Halving rounds down until 1 is reached: 1000, 500, 250, 125, 62, 31, 15, 7, 3, 1 makes 10
    // levels. An empty texture still counts one.
    const struct {
        int width, height, levels;
    } cases[] = {{1, 1, 1}, {0, 0, 1}, {2, 1, 2}, {1000, 3, 10}, {7, 1024, 11}, {1025, 1025, 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(Texture2D(c.width, c.height).mipmapCount(), c.levels) << c.width << " x " << c.height;
    }
}

TEST(EngineTexture2D, ReinitializeReplacesSizeAndPixelsOnlyWhenTheyMatch) {
    Texture2D texture(1, 1);
    texture.Reinitialize(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.pixels()[4], 5);
    // 3 x 1 pixels would need 12 bytes. The width must still be 2 afterwards, so the check has to
    // come before any change to the texture.
    EXPECT_THROW(texture.Reinitialize(3, 1, {1, 2, 3, 4}), std::invalid_argument);
    EXPECT_EQ(texture.width(), 2);
}

TEST(EngineTexture2D, DestroyFreesThePixels) {
    Texture2D texture(64, 64);
    texture.Destroy();
    EXPECT_TRUE(texture.isDestroyed());
    EXPECT_TRUE(texture.pixels().empty());
}

TEST(EngineTexture2D, TheWhiteTextureIsSharedAndWhite) {
    const auto& white = Texture2D::whiteTexture();
    EXPECT_EQ(white, Texture2D::whiteTexture());
    EXPECT_EQ(white->pixels(), std::vector<std::uint8_t>(white->width() * white->height() * 4, 0xFF));
    EXPECT_GT(white->width(), 0);
}

}  // namespace
}  // namespace engine_test
