/*
 * Plays camera textures from pictures that the tests show on named cameras. A texture follows its
 * own camera only while it plays: its size changes with each new picture, and its pixels can be
 * copied into a buffer that fits exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/services/Cameras.h"
#include "platform/services/WebCamTexture.h"
#include "support/CameraPictures.h"

namespace {

using services::Cameras;
using services::WebCamTexture;

class WebCamTextureTest : public testing::Test {
protected:
    // The cameras are shared static state, so each test starts by setting the same two devices.
    WebCamTextureTest() { Cameras::SetDevices({{"Back", false}, {"Front", true}}); }
    static std::shared_ptr<const services::CameraFrame> Picture(int width, int height) {
        return std::make_shared<services::CameraFrame>(testing_support::CoordinatePicture(width, height));
    }
};

TEST_F(WebCamTextureTest, HasThePlaceholderSizeUntilItPlaysACameraThatDelivers) {
    WebCamTexture texture("Back", 1280, 720, 10);
    // The picture is there before Play, but the texture takes it up only once it plays.
    Cameras::Show("Back", Picture(320, 240));
    EXPECT_EQ(texture.width(), WebCamTexture::kPlaceholderSide);
    texture.Play();
    EXPECT_EQ(texture.width(), 320);
    EXPECT_EQ(texture.height(), 240);
    Cameras::Show("Front", Picture(64, 64));
    EXPECT_EQ(texture.width(), 320);
    Cameras::Show("Back", Picture(200, 100));
    EXPECT_EQ(texture.height(), 100);
    // Stopping keeps the size of the last picture, 200 x 100; later ones are not taken up.
    texture.Stop();
    Cameras::Show("Back", Picture(400, 300));
    EXPECT_EQ(texture.width(), 200);
}

TEST_F(WebCamTextureTest, CopiesThePictureOnlyIntoABufferOfItsSize) {
    WebCamTexture texture("Front", 0, 0, 10);
    texture.Play();
    // Four bytes for each of 8 x 4 pixels, 128 in all.
    std::vector<std::uint8_t> buffer(8 * 4 * 4, 0xAB);
    // The size would fit, but no picture has arrived yet.
    EXPECT_FALSE(texture.CopyPixels(buffer));
    Cameras::Show("Front", Picture(8, 4));
    ASSERT_TRUE(texture.CopyPixels(buffer));
    EXPECT_EQ(buffer, Cameras::Current("Front")->pixels);
    // 4 x 9 pixels need 144 bytes, so the 128 byte buffer no longer fits.
    Cameras::Show("Front", Picture(4, 8 + 1));
    EXPECT_FALSE(texture.CopyPixels(buffer));
}

TEST_F(WebCamTextureTest, RefusesUnknownCamerasAndPlaysNothingOnceDestroyed) {
    // An unknown name is accepted here and refused only by Play.
    WebCamTexture unknown("Side", 0, 0, 10);
    EXPECT_THROW(unknown.Play(), std::runtime_error);
    EXPECT_FALSE(unknown.isPlaying());
    WebCamTexture texture("Back", 0, 0, 10);
    texture.Play();
    texture.Destroy();
    EXPECT_FALSE(texture.isPlaying());
    EXPECT_THROW(texture.Play(), std::runtime_error);
    // The frame claims 2 x 2 pixels but carries none, and Show refuses it.
    EXPECT_THROW(
        Cameras::Show("Back", std::make_shared<services::CameraFrame>(services::CameraFrame{2, 2, {}})),
        std::invalid_argument);
}

}  // namespace
