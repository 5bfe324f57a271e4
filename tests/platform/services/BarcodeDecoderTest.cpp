/*
 * Checks that the barcode decoder reads codes of several formats out of larger camera pictures,
 * and gives no result for turned pictures, empty pictures or unusable sizes.
 */
#include <gtest/gtest.h>

#include "platform/services/BarcodeDecoder.h"
#include "support/CameraPictures.h"

namespace {

using services::BarcodeDecoder;
using testing_support::PictureWithCode;

std::optional<std::string> DecodePicture(const services::CameraFrame& picture) {
    return BarcodeDecoder().Decode(picture.pixels, picture.width, picture.height);
}

// The width and height are those of the code inside the picture, not of the picture.
struct Code {
    ZXing::BarcodeFormat format;
    std::string text;
    int width;
    int height;
};

TEST(BarcodeDecoder, ReadsCodesOfEveryFormatInACameraSizedPicture) {
    // The last EAN-13 digit is a check digit: the first twelve, weighted 1 and 3 in turn, add up
    // to 89, and 1 completes 90.
    for (const Code& code : {Code{ZXing::BarcodeFormat::QRCode, "https://example.org/scan?id=42", 300, 300},
                             Code{ZXing::BarcodeFormat::EAN13, "4006381333931", 400, 120},
                             Code{ZXing::BarcodeFormat::Code128, "SHELF-17", 500, 120},
                             Code{ZXing::BarcodeFormat::DataMatrix, "box 9", 240, 240}}) {
        SCOPED_TRACE(code.text);
        EXPECT_EQ(DecodePicture(PictureWithCode(1280, 720, code.format, code.text, code.width, code.height)),
                  code.text);
    }
}

TEST(BarcodeDecoder, DoesNotTurnPictures) {
    const auto upright = PictureWithCode(1280, 720, ZXing::BarcodeFormat::EAN13, "4006381333931", 400, 120);
    // Shows first that the upright picture is readable, so that the turn alone explains the
    // missing result.
    ASSERT_TRUE(DecodePicture(upright));
    EXPECT_EQ(DecodePicture(testing_support::TurnedClockwise(upright)), std::nullopt);
}

TEST(BarcodeDecoder, ReadsNothingFromPicturesWithoutACodeOrFromShortBuffers) {
    const auto plain = testing_support::PlainPicture(1280, 720);
    EXPECT_EQ(DecodePicture(plain), std::nullopt);
    const auto code = PictureWithCode(200, 200, ZXing::BarcodeFormat::QRCode, "short", 150, 150);
    // Four bytes fewer no longer cover 200 x 200 pixels.
    const std::span<const std::uint8_t> shorter(code.pixels.data(), code.pixels.size() - 4);
    EXPECT_EQ(BarcodeDecoder().Decode(shorter, 200, 200), std::nullopt);
    EXPECT_EQ(BarcodeDecoder().Decode(code.pixels, 0, 200), std::nullopt);
    EXPECT_EQ(BarcodeDecoder().Decode(code.pixels, 200, -1), std::nullopt);
}

}  // namespace
