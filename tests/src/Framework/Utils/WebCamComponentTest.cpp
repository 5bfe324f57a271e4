/*
 * Exercises WebCamComponent against simulated cameras: SetDevices replaces the device list and
 * Show sets the picture a named camera delivers. Play picks a device and creates the camera
 * texture, which snapshots, resizing and the video getters then depend on; Stop, another Play or
 * disabling the component destroys it. Coordinate pictures store each pixel's own position in its
 * colour, so a snapshot reveals which source pixel landed where. The tests call the component from
 * C++ and from Lua, where failures arrive as error messages.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Framework/Utils/WebCamComponent.h"
#include "Framework/Lua/LuaMap.h"
#include "WebCamFixture.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/services/Cameras.h"
#include "support/CameraPictures.h"

namespace {

using OrvexGames::WebCamComponent;
using testing_support::CoordinatePicture;

class WebCamComponentTest : public webcam_test::WebCamFixture {
protected:
    // The source coordinates a snapshot pixel of a coordinate picture holds.
    static std::pair<int, int> SourceOf(const engine::Texture2D& snapshot, int x, int y) {
        // Pixels lie row by row, four bytes each.
        const std::size_t at = (static_cast<std::size_t>(y) * snapshot.width() + x) * 4;
        const auto& bytes = snapshot.pixels();
        // Each coordinate takes two bytes, low byte first, because one byte ends at 255: x = 1279
        // is stored as 255 and 4, and 255 + 4 * 256 gives it back.
        return {bytes[at] | bytes[at + 1] << 8, bytes[at + 2] | bytes[at + 3] << 8};
    }
};

TEST_F(WebCamComponentTest, PlayLogsTheCamerasAndPicksOneByFacingOrName) {
    camera->Play("front", 640, 480);
    // The whole log is compared, so any additional line from Play breaks this test. The device
    // list comes before the request, and cameras are numbered from 1.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Available Cameras: 2", "Camera 1: Back Camera",
                                        "Front Facing: False", "Camera 2: Front Camera", "Front Facing: True",
                                        "Requesting camera:front", "Using camera: Front Camera"}));
    EXPECT_EQ(camera->texture->requestedWidth(), 640);
    EXPECT_EQ(output->texture(), camera->texture);
    EXPECT_TRUE(camera->texture->isPlaying());
    struct Case {
        const char* deviceId;
        const char* chosen;
        bool fallback;
    };
    // 'back' selects by facing and 'Front Camera' by exact name. A name that matches nothing falls
    // back to the first device in the list.
    for (const Case& c : {Case{"back", "Back Camera", false}, Case{"Front Camera", "Front Camera", false},
                          Case{"Side Camera", "Back Camera", true}}) {
        log.Clear();
        camera->Play(c.deviceId, 100, 100);
        EXPECT_EQ(camera->texture->deviceName(), c.chosen) << c.deviceId;
        EXPECT_EQ(log.Texts().back(), c.fallback ? std::string("Using camera from a fallback: ") + c.chosen
                                                 : std::string("Using camera: ") + c.chosen);
    }
}

TEST_F(WebCamComponentTest, WithoutAFrontCameraTheFirstOneIsUsedAtTheScreenSize) {
    services::Cameras::SetDevices({{"Rear", false}});
    camera->Play("front", -1, -1);
    const auto texts = log.Texts();
    // The search by facing found nothing, so its line ends in an empty name, and the fallback line
    // with the camera really used follows it.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
              (std::vector<std::string>{"Using camera: ", "Using camera from a fallback: Rear"}));
    EXPECT_EQ(camera->texture->deviceName(), "Rear");
    // A width and height of -1 ask for the size of the screen.
    EXPECT_EQ(camera->texture->requestedWidth(), 1080);
    EXPECT_EQ(camera->texture->requestedHeight(), 1920);
    EXPECT_EQ(camera->texture->requestedFrameRate(), 10);
}

TEST_F(WebCamComponentTest, PlayWithoutCamerasLogsAndRaises) {
    services::Cameras::SetDevices({});
    EXPECT_EQ(ErrorOf("camera:Play('back', -1, -1)"), "There is no camera on this device");
    // The log entry carries a prefix that the error raised to the script does not have.
    EXPECT_EQ(log.Texts().back(), "NOW THIS:There is no camera on this device");
    EXPECT_EQ(log.Entries().back().level, engine::LogLevel::Error);
    EXPECT_EQ(camera->texture, nullptr);
}

TEST_F(WebCamComponentTest, StopANewPlayAndDisablingDestroyTheCameraTexture) {
    camera->Play("back", 0, 0);
    // The texture is copied before each step because camera->texture is replaced or cleared by it,
    // and the old one must still be asked whether it was destroyed.
    auto first = camera->texture;
    camera->Play("front", 0, 0);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(first->isPlaying());
    auto second = camera->texture;
    Run("camera:Stop()");
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(Run("return tostring(camera.texture)"), "nil");
    camera->Play("front", 0, 0);
    auto third = camera->texture;
    camera->SetEnabled(false);
    EXPECT_TRUE(third->isDestroyed());
    EXPECT_EQ(camera->texture, nullptr);
}

TEST_F(WebCamComponentTest, ScriptsSeeTheDevicesAndTheCameraTexture) {
    // Lua counts from 1, so d[2] is the front camera. The result is the count, the name and the
    // flag joined without separators.
    EXPECT_EQ(Run("local d = camera.Devices return #d .. d[2].name .. tostring(d[2].isFrontFacing)"),
              "2Front Cameratrue");
    Show("Back Camera", CoordinatePicture(320, 240));
    Run("camera:Play('back', 320, 240)");
    EXPECT_EQ(
        Run("local t = camera.texture return t.width .. 'x' .. t.height .. ' ' .. t.deviceName .. ' ' .. "
            "tostring(t.isPlaying) .. ' ' .. t.videoRotationAngle"),
        "320x240 Back Camera true 0");
    OrvexGames::LuaMap::RegisterFunction("GetVideoRotationAngle", &OrvexGames::GetVideoRotationAngle);
    OrvexGames::LuaMap::RegisterFunction("GetVideoVerticallyMirrored", &OrvexGames::GetVideoVerticallyMirrored);
    auto turned = CoordinatePicture(320, 240);
    turned.rotationAngle = 90;
    turned.verticallyMirrored = true;
    // There is no new Play here: the camera already running must report the rotation and mirroring
    // of the new picture.
    Show("Back Camera", turned);
    EXPECT_EQ(Run("return GetVideoRotationAngle(camera) .. tostring(GetVideoVerticallyMirrored(camera))"), "90true");
    EXPECT_EQ(ErrorOf("GetVideoRotationAngle(nil)"), "A camera component is needed");
    // After Stop the component still exists but has no texture, which raises a different message
    // from passing nil.
    Run("camera:Stop()");
    EXPECT_EQ(ErrorOf("GetVideoVerticallyMirrored(camera)"), "WebCamComponent has no camera playing");
}

TEST_F(WebCamComponentTest, SnapshotsWaitForAPictureWiderThanAHundredPixels) {
    // A snapshot is null, not an error, while there is no camera, no picture yet, or a picture of
    // at most 100 pixels in width. 101 is the first width accepted, with the height still at 100.
    EXPECT_EQ(camera->CreateSnapshot(), nullptr);
    camera->Play("back", 0, 0);
    EXPECT_EQ(camera->CreateSnapshot(), nullptr);
    Show("Back Camera", CoordinatePicture(100, 100));
    EXPECT_EQ(camera->CreateSnapshot(), nullptr);
    EXPECT_EQ(camera->CreateSnapshot(1.0f), nullptr);
    Show("Back Camera", CoordinatePicture(101, 100));
    const auto snapshot = camera->CreateSnapshot();
    ASSERT_NE(snapshot, nullptr);
    // Without an aspect ratio the picture is copied as it is, with no crop.
    EXPECT_EQ(snapshot->pixels(), services::Cameras::Current("Back Camera")->pixels);
}

TEST_F(WebCamComponentTest, SnapshotsWithAnAspectRatioAreUprightAndCroppedAtTheCentre) {
    struct Case {
        int rotation;
        bool mirrored;
        float aspectRatio;
        int width;
        int height;
        // Source coordinates of the snapshot's first pixel and of its last.
        std::pair<int, int> first;
        std::pair<int, int> last;
    };
    // The crop is the largest centred area with width / height equal to the ratio, measured after
    // turning the picture upright. Ratio 1 on 1280x720 keeps 720 columns and skips (1280 - 720) /
    // 2 = 280, so they run from 280 to 999. Ratio 2 keeps 1280 / 2 = 640 rows and skips 40 above
    // and below.
    for (const Case& c : {
             Case{0, false, 1.0f, 720, 720, {280, 0}, {999, 719}},
             Case{0, false, 2.0f, 1280, 640, {0, 40}, {1279, 679}},
             // Turned clockwise: the source's last column is the first row.
             Case{90, false, 0.75f, 720, 960, {1279 - 160, 0}, {1279 - 1119, 719}},
             Case{-90, false, 0.75f, 720, 960, {160, 719}, {1119, 0}},
             Case{270, false, 0.75f, 720, 960, {160, 719}, {1119, 0}},
             Case{180, false, 1.0f, 720, 720, {999, 719}, {280, 0}},
             Case{0, true, 1.0f, 720, 720, {280, 719}, {999, 0}},
         }) {
        // The cases share the same assertions, so the trace tells which one failed.
        SCOPED_TRACE(testing::Message() << c.rotation << (c.mirrored ? " mirrored " : " ") << c.aspectRatio);
        auto picture = CoordinatePicture(1280, 720);
        picture.rotationAngle = c.rotation;
        picture.verticallyMirrored = c.mirrored;
        Show("Back Camera", picture);
        camera->Play("back", 0, 0);
        const auto snapshot = camera->CreateSnapshot(c.aspectRatio);
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(snapshot->width(), c.width);
        EXPECT_EQ(snapshot->height(), c.height);
        EXPECT_EQ(SourceOf(*snapshot, 0, 0), c.first);
        EXPECT_EQ(SourceOf(*snapshot, c.width - 1, c.height - 1), c.last);
    }
}

TEST_F(WebCamComponentTest, ImpossibleSnapshotsAndCropsRaise) {
    Show("Back Camera", CoordinatePicture(1280, 720));
    camera->Play("back", 0, 0);
    // In Lua 0/0 is not a number and 1/0 is infinite. Infinity would pass a plain test for being
    // above 0, so it has to be refused separately.
    for (const char* ratio : {"0", "-1", "0/0", "1/0"}) {
        EXPECT_EQ(ErrorOf(std::string("camera:CreateSnapshot(") + ratio + ")")
                      .rfind("CreateSnapshot needs an aspect ratio above 0, not ", 0),
                  0u)
            << ratio;
    }
    log.Clear();
    // The ratio is valid but 1280 / 1e9 rounds down to a height of 0, so the refusal comes from
    // CenterCrop, after the source and crop sizes were logged.
    EXPECT_EQ(ErrorOf("camera:CreateSnapshot(1e9)"),
              "CenterCrop cannot take 1280x0 pixels from a picture of 1280x720");
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"1280 720 1280 0",
                                        "CenterCrop cannot take 1280x0 pixels from a picture of 1280x720"}));
    const WebCamComponent::ImageData small(2, 2, {1, 2, 3, 4});
    // The rows are 1 2 and 3 4. One column of two leaves an offset of (2 - 1) / 2 = 0 in whole
    // numbers, so the left column is kept.
    EXPECT_EQ(WebCamComponent::CenterCrop(small, 1, 2), (std::vector<WebCamComponent::Pixel>{1, 3}));
    EXPECT_EQ(ErrorOf([&] { WebCamComponent::CenterCrop(small, 3, 1); }),
              "CenterCrop cannot take 3x1 pixels from a picture of 2x2");
}

TEST_F(WebCamComponentTest, ResizeWaitsForAUsablePictureThenSizesTheRectangle) {
    // The wait starts before there is any camera and must last through Play and through a picture
    // that is too narrow.
    InWorker("camera:ResizeToTexture() note('resized')");
    camera->Play("back", 0, 0);
    Show("Back Camera", CoordinatePicture(100, 80));
    Tick(3);
    EXPECT_EQ(Notes(), "");
    Show("Back Camera", CoordinatePicture(640, 480));
    Tick();
    EXPECT_EQ(Notes(), "resized");
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{640, 480}));
    // With both anchors on the same point, sizeDelta is the rectangle's actual size and not an
    // offset from its parent's.
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0.5f, 0.5f}));
    Tick(2);
    EXPECT_EQ(Notes(), "resized");
    // The method waits by suspending its worker, so it refuses to run without one.
    EXPECT_EQ(ErrorOf("camera:ResizeToTexture()"), "Function called outside a worker!");
}

TEST_F(WebCamComponentTest, AResizeStillWaitingWhenTheComponentEndsGoesOnWithNothing) {
    InWorker("local size = camera:ResizeToTexture() note(tostring(size)) note('went on')");
    Tick(2);
    // No camera ever played, so the resize would wait for good. Ending the component has to
    // release the worker, which goes on with nil as the result.
    engine::Object::Destroy(camera);
    Tick();
    EXPECT_EQ(Notes(), "nil,went on");
    // Further ticks show that the worker is resumed only once.
    Tick(2);
    EXPECT_EQ(Notes(), "nil,went on");
}

}  // namespace
