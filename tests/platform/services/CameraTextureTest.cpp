/*
 * Checks that a camera texture takes pictures only from its own camera and only while it plays.
 * Pictures are published by name through the static Cameras, and the texture shows their effect in
 * its size and in CopyPixels.
 */
#include "platform/services/CameraTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/services/Cameras.h"
#include "support/CameraPictures.h"

namespace {

using services::CameraTexture;
using services::Cameras;

class CameraTextureTest : public testing::Test {
protected:
    // Only these two names exist, which makes "Side" an unknown camera below.
    CameraTextureTest() { Cameras::SetDevices({{"Back", false}, {"Front", true}}); }
    static std::shared_ptr<const services::CameraFrame> Picture(int width, int height) {
        return std::make_shared<services::CameraFrame>(testing_support::CoordinatePicture(width, height));
    }
};

TEST_F(CameraTextureTest, HasThePlaceholderSizeUntilItPlaysACameraThatDelivers) {
    CameraTexture texture("Back", 1280, 720, 10);
    Cameras::Show("Back", Picture(320, 240));
    EXPECT_EQ(texture.width(), CameraTexture::kPlaceholderSide);
    texture.Play();
    // The picture shown before Play is picked up at once.
    EXPECT_EQ(texture.width(), 320);
    EXPECT_EQ(texture.height(), 240);
    Cameras::Show("Front", Picture(64, 64));
    EXPECT_EQ(texture.width(), 320);
    Cameras::Show("Back", Picture(200, 100));
    EXPECT_EQ(texture.height(), 100);
    texture.Stop();
    Cameras::Show("Back", Picture(400, 300));
    // A stopped texture keeps the size of its last picture.
    EXPECT_EQ(texture.width(), 200);
}

TEST_F(CameraTextureTest, CopiesThePictureOnlyIntoABufferOfItsSize) {
    CameraTexture texture("Front", 0, 0, 10);
    texture.Play();
    // Room for 8 x 4 pixels of 4 bytes, 128 in all.
    std::vector<std::uint8_t> buffer(8 * 4 * 4, 0xAB);
    EXPECT_FALSE(texture.CopyPixels(buffer));
    Cameras::Show("Front", Picture(8, 4));
    ASSERT_TRUE(texture.CopyPixels(buffer));
    EXPECT_EQ(buffer, Cameras::Current("Front")->pixels);
    // A 4 x 8 picture would also need 128 bytes; the extra row makes it 144, so the buffer no
    // longer fits.
    Cameras::Show("Front", Picture(4, 8 + 1));
    EXPECT_FALSE(texture.CopyPixels(buffer));
}

TEST_F(CameraTextureTest, RefusesUnknownCamerasAndPlaysNothingOnceDestroyed) {
    CameraTexture unknown("Side", 0, 0, 10);
    EXPECT_THROW(unknown.Play(), std::runtime_error);
    EXPECT_FALSE(unknown.isPlaying());
    CameraTexture texture("Back", 0, 0, 10);
    texture.Play();
    texture.Destroy();
    EXPECT_FALSE(texture.isPlaying());
    EXPECT_THROW(texture.Play(), std::runtime_error);
    // A 2 x 2 picture without pixels is refused when it is shown.
    EXPECT_THROW(Cameras::Show("Back", std::make_shared<services::CameraFrame>(services::CameraFrame{2, 2, {}})),
                 std::invalid_argument);
}

}  // namespace
