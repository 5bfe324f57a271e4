/*
 * Runs the QR scanner from Lua against a simulated webcam. A test shows a picture to the camera,
 * starts a scan and ticks frames; the scan callback records the decoded text in a Lua list that
 * the assertions read back. The camera has to be playing before the scan starts, since starting
 * raises an error otherwise.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Utils/QRCodeScanner.h"
#include "WebCamFixture.h"
#include "support/CameraPictures.h"

namespace {

using testing_support::PictureWithCode;

services::CameraFrame QrPicture(int width, int height, const std::string& text, int side) {
    return PictureWithCode(width, height, ZXing::BarcodeFormat::QRCode, text, side, side);
}

class QRCodeScannerTest : public webcam_test::WebCamFixture {
protected:
    QRCodeScannerTest() { Run("scanner = QRCodeScanner.Create(camera)"); }
    // The name is put before the decoded text, so a note such as "second:code" tells which scan
    // reported it.
    void StartScan(const char* name = "a") {
        Run(std::string("scanner:Start(function(text) note('") + name + ":' .. text) end)");
    }
};

TEST_F(QRCodeScannerTest, ACodeInViewIsReportedAtEveryFrameThatDecodesIt) {
    Show("Back Camera", QrPicture(1280, 720, "https://example.org/ticket/7", 360));
    camera->Play("back", 1280, 720);
    StartScan();
    Tick(30);
    EXPECT_EQ(Run("return #notes"), "30");
    EXPECT_EQ(Run("return notes[30]"), "a:https://example.org/ticket/7");
    // A picture without a code adds no note, so the count stays at 30 through five more frames.
    Show("Back Camera", testing_support::PlainPicture(1280, 720));
    Tick(5);
    EXPECT_EQ(Run("return #notes"), "30");
    Run("scanner:Stop()");
    Show("Back Camera", QrPicture(1280, 720, "again", 360));
    Tick(3);
    EXPECT_EQ(Run("return #notes"), "30");
}

TEST_F(QRCodeScannerTest, SmallPicturesAreSkippedAndAHundredPixelsAreEnough) {
    camera->Play("back", 0, 0);
    StartScan();
    Tick(2);
    // One side of 99 is enough to skip the picture, although the other side is 100.
    Show("Back Camera", QrPicture(99, 100, "tiny", 90));
    Tick(2);
    EXPECT_EQ(Notes(), "");
    Show("Back Camera", QrPicture(100, 100, "tiny", 90));
    // The shown picture has changed size, so the camera's texture is resized to match before the
    // scanner is expected to read it.
    InWorker("camera:ResizeToTexture() note('resized')");
    Tick(2);
    EXPECT_EQ(Notes(), "a:tiny,a:tiny");
    EXPECT_EQ(camera->CreateSnapshot(), nullptr);
}

TEST_F(QRCodeScannerTest, StartNeedsALiveComponentWithACameraPlaying) {
    EXPECT_EQ(ErrorOf("scanner:Start(function() end)"), "WebCamComponent has no camera playing to scan");
    EXPECT_EQ(ErrorOf("QRCodeScanner.Create(nil):Start(function() end)"), "WebCamComponent is null");
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(ErrorOf("scanner:Start(function() end)"), "WebCamComponent is null");
}

TEST_F(QRCodeScannerTest, ASecondStartReplacesTheFirstScan) {
    Show("Back Camera", QrPicture(640, 480, "code", 300));
    camera->Play("back", 0, 0);
    StartScan("first");
    StartScan("second");
    Tick(2);
    EXPECT_EQ(Notes(), "second:code,second:code");
}

TEST_F(QRCodeScannerTest, PicturesOfAnotherSizeAndStoppedCamerasAreNeverRead) {
    Show("Back Camera", QrPicture(640, 480, "code", 300));
    camera->Play("back", 0, 0);
    StartScan();
    Tick();
    Show("Back Camera", QrPicture(800, 600, "larger", 400));
    Tick(2);
    EXPECT_EQ(Notes(), "a:code");
    Show("Back Camera", QrPicture(640, 480, "code", 300));
    camera->Stop();
    Tick(2);
    // Playing the camera again does not revive the scan, so the single note from the first tick
    // remains the last.
    camera->Play("back", 0, 0);
    Tick(2);
    EXPECT_EQ(Notes(), "a:code");
}

TEST_F(QRCodeScannerTest, AListenerMayStopTheScan) {
    Show("Back Camera", QrPicture(640, 480, "once", 300));
    camera->Play("back", 0, 0);
    Run("scanner:Start(function(text) note(text) scanner:Stop() end)");
    Tick(3);
    EXPECT_EQ(Notes(), "once");
}

}  // namespace
