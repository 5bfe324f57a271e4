/*
 * Checks how a screenshot request is completed, cropped, scaled, saved and released. Captured
 * builds a finished request whose pixels encode their own position, and Saved writes it to a
 * temporary file and decodes that file again, so a test can tell from a saved pixel where it was
 * read. The window spans the capture's full height, takes its width from the requested aspect
 * ratio, and is placed across by the center value.
 */
#include "Framework/Drawing/ScreenshotRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/engine/resources/Texture2D.h"
#include "platform/gfx/ImageCodec.h"
#include "support/TemporaryFolder.h"

namespace drawing_test {
namespace {

using Game::Drawing::ScreenshotRequest;

// A 1080 × 1920 capture whose red channel is its column / 8 and green its row / 8,
// so that the saved pixels tell where they were read.
std::shared_ptr<ScreenshotRequest> Captured(int width = 1080, int height = 1920) {
    auto capture = std::make_shared<engine::RenderTexture>(width, height);
    auto& pixels = capture->colour();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            auto* p = &pixels[(static_cast<std::size_t>(row) * width + column) * 4];
            // Dividing by 8 keeps the largest values within a byte: 1079 / 8 = 134 and 1919 / 8 =
            // 239.
            p[0] = static_cast<std::uint8_t>(column / 8);
            p[1] = static_cast<std::uint8_t>(row / 8);
            p[2] = 200;
            p[3] = 100;  // not kept: the file has no alpha
        }
    }
    auto request = std::make_shared<ScreenshotRequest>([](const auto&) {});
    request->ScreenshotCompleted(std::move(capture));
    return request;
}

class ScreenshotRequestTest : public ::testing::Test {
protected:
    // Goes through the real file, so what is checked is what was written. Returns null if decoding
    // fails, after recording the error, so callers assert the image first.
    std::shared_ptr<engine::Texture2D> Saved(const ScreenshotRequest& request, int x, int y, float center) {
        request.Save(path.string(), x, y, center);
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        auto image = gfx::ImageCodec::Decode(bytes.str(), error);
        EXPECT_TRUE(image) << error;
        return image;
    }
    static int Red(const engine::Texture2D& image, int column, int row) {
        return image.pixels()[(static_cast<std::size_t>(row) * image.width() + column) * 4];
    }

    testing_support::TemporaryFolder folder;
    // Initialised from folder, which must stay declared above it.
    std::filesystem::path path = folder.Path() / "shot.png";
};

TEST_F(ScreenshotRequestTest, SavesTheRequestedWindowAtTheRequestedSize) {
    const auto request = Captured();
    struct Case {
        int x, y;
        int width, height;
        int firstColumnRead;  // of the capture, at the saved image's left edge
    };
    // -1, -1 keeps the capture's own size. For 540 × 1920 the window is 1920 × 540 / 1920 = 540
    // columns wide and starts at (1080 - 540) × 0.5 = 270, where red is 270 / 8 = 33.
    const Case cases[] = {
        {-1, -1, 1080, 1920, 0},
        {540, 960, 540, 960, 0},      // the whole capture, halved
        {540, 1920, 540, 1920, 270},  // the middle 540 columns as they are
        {270, 960, 270, 960, 270},    // the same window, halved
    };
    for (const Case& c : cases) {
        const auto image = Saved(*request, c.x, c.y, 0.5f);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), c.width) << c.x << " x " << c.y;
        EXPECT_EQ(image->height(), c.height);
        // Scaling may mix neighbouring columns, so red may be off by one.
        EXPECT_NEAR(Red(*image, 0, 0), c.firstColumnRead / 8, 1) << c.x << " x " << c.y;
        EXPECT_EQ(image->pixels()[3], 255);
    }
}

TEST_F(ScreenshotRequestTest, ANarrowerCaptureIsPlacedBetweenBlackColumns) {
    // 512 × 512 of a 1080 × 1920 capture: 1920 × 1920 with the capture from column 420.
    const auto request = Captured();
    const auto image = Saved(*request, 512, 512, 0.5f);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 512);
    EXPECT_EQ(image->height(), 512);
    const auto& p = image->pixels();
    // Byte offset of row 256 in an image 512 pixels wide with 4 bytes per pixel.
    const std::size_t middleRow = 256 * 512 * 4;
    EXPECT_EQ((std::vector<int>{p[middleRow], p[middleRow + 1], p[middleRow + 2]}), (std::vector<int>{0, 0, 0}));
    // Column 420 of 1920 is column 112 of 512; the capture's blue shows from there on.
    EXPECT_LT(p[middleRow + 110 * 4 + 2], 30);
    EXPECT_GT(p[middleRow + 114 * 4 + 2], 170);
    EXPECT_LT(p[middleRow + 511 * 4 + 2], 30);
    // Aligned left, the capture starts at column 0.
    const auto left = Saved(*request, 1920, 1920, 0);
    EXPECT_EQ(left->pixels()[(100 * 1920 + 0) * 4 + 2], 200);
    // At full height nothing is scaled, so the values are exact: column 1080 is the first one past
    // the capture.
    EXPECT_EQ(left->pixels()[(100 * 1920 + 1080) * 4 + 2], 0);
}

TEST_F(ScreenshotRequestTest, RefusesBadSizesAndRequestsWithoutACapture) {
    const auto request = Captured(64, 48);
    struct Case {
        int x, y;
        float center;
    };
    // Only -1 has a special meaning, so -2 is refused like zero. NaN needs its own attention in a
    // range check, since every ordered comparison with it is false.
    const Case bad[] = {{64, 0, 0.5f}, {0, 48, 0.5f}, {-2, 48, 0.5f}, {64, -5, 0.5f},
                        {16'385, 48, 0.5f}, {64, 16'385, 0.5f}, {64, 48, -0.1f}, {64, 48, 1.5f}, {64, 48, NAN}};
    for (const Case& c : bad) {
        EXPECT_THROW(request->Save(path.string(), c.x, c.y, c.center), std::invalid_argument)
            << c.x << " x " << c.y << " at " << c.center;
    }
    // Refused arguments must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(path));

    const ScreenshotRequest unfinished([](const auto&) {});
    EXPECT_FALSE(unfinished.IsReady());
    EXPECT_THROW(unfinished.Save(path.string(), -1, -1, 0.5f), std::invalid_argument);
    request->Release();
    // Ready means completed, not that pixels are still held, so Save has to check for the released
    // capture separately.
    EXPECT_TRUE(request->IsReady());
    EXPECT_THROW(request->Save(path.string(), -1, -1, 0.5f), std::invalid_argument);
}

TEST_F(ScreenshotRequestTest, AFailedWriteLeavesNoFileAndAnExistingFileIsReplaced) {
    const auto request = Captured(64, 48);
    EXPECT_THROW(request->Save((folder.Path() / "missing" / "shot.png").string(), -1, -1, 0.5f), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    // The temporary stream closes at the end of this statement, so the old file is complete on
    // disk before Save replaces it.
    std::ofstream(path) << "old";
    const auto image = Saved(*request, 32, 24, 0.5f);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 32);
    // A single entry shows that saving left no second file next to the result.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(ScreenshotRequestTest, CompletionCallsTheFunctionOnceWithTheRequest) {
    int calls = 0;
    std::shared_ptr<ScreenshotRequest> seen;
    auto request = std::make_shared<ScreenshotRequest>([&](const std::shared_ptr<ScreenshotRequest>& r) {
        ++calls;
        seen = r;
    });
    auto capture = std::make_shared<engine::RenderTexture>(4, 4);
    request->ScreenshotCompleted(capture);
    // The repeated completion is ignored, so the function runs once and the texture stays the
    // first capture.
    request->ScreenshotCompleted(capture);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, request);
    EXPECT_EQ(request->Texture(), capture);
}

}  // namespace
}  // namespace drawing_test
