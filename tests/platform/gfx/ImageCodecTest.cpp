/*
 * Checks decoding, refusal and PNG encoding of images through RGBA textures. The fixture image is
 * red above blue, so a decoder that flipped the rows would fail. Decode returns a new texture or
 * null with an error text, while DecodeInto refills an existing texture and must leave it
 * untouched on failure.
 */
#include "platform/gfx/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "GfxFixtures.h"

namespace gfx_test {
namespace {

using gfx::ImageCodec;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};


TEST(GfxImageCodec, FilesDecodeWithTheirRowsWhereTheyAre) {
    const struct {
        const char* file;
        // PNG is lossless and must match exactly; JPEG may shift each channel by up to 8.
        int tolerance;
    } cases[] = {{"red-over-blue.png", 0}, {"red-over-blue.jpg", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        const auto texture = ImageCodec::Decode(ReadMediaFixture(c.file), error);
        ASSERT_NE(texture, nullptr) << error;
        EXPECT_EQ(texture->width(), 16);
        EXPECT_EQ(texture->height(), 16);
        ASSERT_EQ(texture->pixels().size(), 16u * 16u * 4u);
        for (const int x : {0, 7, 15}) {
            EXPECT_TRUE(Near(PixelAt(*texture, x, 0), kRed, c.tolerance)) << x;
            EXPECT_TRUE(Near(PixelAt(*texture, x, 15), kBlue, c.tolerance)) << x;
        }
    }
}

TEST(GfxImageCodec, DamagedOrHugeImagesFailAndLeaveTheTextureAsItWas) {
    const std::string png = ReadMediaFixture("red-over-blue.png");
    // Forty bytes hold the PNG signature and the whole 33-byte header chunk but no pixels. Cutting
    // 30 from the end removes more than the 12-byte end chunk. The size cases separate two limits:
    // 16385 x 1 has few pixels but a long side, while 8193 x 8193 has shorter sides but over 67
    // million pixels.
    const struct {
        const char* what;
        std::string bytes;
        const char* errorStart;
    } cases[] = {
        {"empty", "", "Not an image"},
        {"text", "not an image at all", "Not a PNG or JPEG image"},
        {"header only", png.substr(0, 40), "Corrupt image"},
        {"pixels cut short", png.substr(0, png.size() - 30), "Corrupt image"},
        {"side over the limit", PngClaimingSize(16'385, 1), "Image too large: 16385 x 1"},
        {"too many pixels", PngClaimingSize(8'193, 8'193), "Image too large: 8193 x 8193"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(ImageCodec::Decode(c.bytes, error), nullptr);
        // Searching backwards from position 0 can match only there, so this tests how the message
        // begins.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        engine::Texture2D texture(2, 2);
        EXPECT_FALSE(ImageCodec::DecodeInto(texture, c.bytes, error));
        EXPECT_EQ(texture.width(), 2);
        EXPECT_EQ(texture.pixels().size(), 16u);
    }
}

TEST(GfxImageCodec, DecodingIntoATextureReplacesItsSizeAndPixels) {
    engine::Texture2D texture(2, 2);
    std::string error;
    ASSERT_TRUE(ImageCodec::DecodeInto(texture, ReadMediaFixture("red-over-blue.png"), error)) << error;
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.height(), 16);
    EXPECT_TRUE(Near(PixelAt(texture, 3, 0), kRed, 0));
}

TEST(GfxImageCodec, PngEncodingKeepsEveryPixel) {
    std::vector<std::uint8_t> pixels;
    // 37 and 256 share no factor, so the 60 bytes all differ and any swapped channel or row shows.
    // Alpha varies too: the first pixel is 0, 37, 74, 111, which premultiplying would not
    // preserve.
    for (int i = 0; i < 5 * 3 * 4; ++i) pixels.push_back(static_cast<std::uint8_t>(i * 37 % 256));
    const engine::Texture2D original(5, 3, pixels);
    std::string error;
    const auto decoded = ImageCodec::Decode(ImageCodec::EncodePng(original), error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->width(), 5);
    EXPECT_EQ(decoded->height(), 3);
    EXPECT_EQ(decoded->pixels(), pixels);
}

TEST(GfxImageCodec, TexturesWithoutPixelsAreNotEncoded) {
    engine::Texture2D destroyed(2, 2);
    destroyed.Destroy();
    EXPECT_THROW(ImageCodec::EncodePng(destroyed), std::invalid_argument);
    // A width of 0 gives no pixels even though the height is 4, and is refused like the destroyed
    // texture.
    EXPECT_THROW(ImageCodec::EncodePng(engine::Texture2D(0, 4)), std::invalid_argument);
}

}  // namespace
}  // namespace gfx_test
