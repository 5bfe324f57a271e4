/*
 * Decodes bytes into a sprite, either from a PNG or JPEG image or from a JSON description that
 * gives a size without pixels. On failure the result is null and the reason is written to the
 * error string.
 */
#include "platform/content/SpriteAsset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/MediaFixtures.h"

namespace content {
namespace {

using ::testing::StartsWith;
using testing_support::PngClaimingSize;
using testing_support::ReadMediaFixture;


TEST(SpriteAssetTest, AnImageIsASpriteOfTheWholeImagePivotedAtItsCentre) {
    for (const char* file : {"red-over-blue.png", "red-over-blue.jpg"}) {
        SCOPED_TRACE(file);
        std::string error;
        const auto asset = SpriteAsset::Decode(ReadMediaFixture(file), error);
        ASSERT_NE(asset, nullptr) << error;
        const engine::Sprite& sprite = *asset->sprite;
        EXPECT_EQ(sprite.rect(), engine::Rect(0, 0, 16, 16));
        // The pivot is in pixels: half of 16 on both axes.
        EXPECT_EQ(sprite.pivot(), engine::Vector2(8, 8));
        EXPECT_EQ(sprite.pixelsPerUnit(), 100);
        const auto& pixels = sprite.texture()->pixels();
        // Four bytes a pixel make 1024. The check must stop the test on failure, because the lines
        // below index into the data.
        ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
        EXPECT_GT(pixels[0], 240);                    // upper rows red
        // Index 1022 is the third byte, blue, of the last pixel. The bound of 240 leaves room for
        // JPEG, which does not keep colours exactly.
        EXPECT_GT(pixels[pixels.size() - 2], 240);    // lower rows blue
    }
}

TEST(SpriteAssetTest, ADescriptionGivesItsSizePivotAndPixelsPerUnit) {
    std::string error;
    const auto asset =
        SpriteAsset::Decode(R"({"width": 64, "height": 32, "pivot": [0, 1], "pixelsPerUnit": 50})", error);
    ASSERT_NE(asset, nullptr) << error;
    EXPECT_EQ(asset->sprite->rect(), engine::Rect(0, 0, 64, 32));
    // The description gives the pivot as a fraction of the size: 0 * 64 = 0 and 1 * 32 = 32.
    EXPECT_EQ(asset->sprite->pivot(), engine::Vector2(0, 32));
    EXPECT_EQ(asset->sprite->pixelsPerUnit(), 50);
    EXPECT_EQ(asset->sprite->texture()->width(), 64);
}

struct InvalidSprite {
    const char* name;
    std::string bytes;
    // Only the start of the message, since the decoder's or parser's own words may follow.
    const char* error;
};

class SpriteAssetInvalidTest : public ::testing::TestWithParam<InvalidSprite> {};

TEST_P(SpriteAssetInvalidTest, FailsWithTheReason) {
    std::string error;
    EXPECT_EQ(SpriteAsset::Decode(GetParam().bytes, error), nullptr);
    EXPECT_THAT(error, StartsWith(GetParam().error));
}

// The first bytes decide the route: with a PNG or JPEG signature the failure is an image error,
// while a thousand letters without one are read as JSON and end in a parse error. The description
// with width 0 parses, and is refused for its values.
INSTANTIATE_TEST_SUITE_P(
    Sprites, SpriteAssetInvalidTest,
    ::testing::Values(
        InvalidSprite{"TruncatedPng", ReadMediaFixture("red-over-blue.png").substr(0, 50),
                      "Invalid sprite: Corrupt image: "},
        InvalidSprite{"PngSignatureAlone", std::string("\x89PNG\r\n\x1a\n", 8),
                      "Invalid sprite: Not a PNG or JPEG image: "},
        InvalidSprite{"JpegSignatureThenNoise", std::string("\xff\xd8\xff") + std::string(64, 'x'),
                      "Invalid sprite: Not a PNG or JPEG image: "},
        InvalidSprite{"PngTooLarge", PngClaimingSize(16'385, 1), "Invalid sprite: Image too large: 16385 x 1"},
        InvalidSprite{"NeitherImageNorJson", std::string(1000, 'p'), "Invalid sprite: [json.exception.parse_error"},
        InvalidSprite{"EmptyDescription", R"({"width": 0, "height": 8})",
                      "Invalid sprite: needs a positive width and height and a pivot [x, y]"}),
    [](const ::testing::TestParamInfo<InvalidSprite>& invalid) { return std::string(invalid.param.name); });

}  // namespace
}  // namespace content
