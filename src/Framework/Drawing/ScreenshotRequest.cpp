/*
 * Holds a finished capture and turns it into a PNG on demand. ScreenshotCompleted stores the
 * texture and then calls the waiting function, which may already save, since the request is ready
 * by then. Save checks its arguments and the capture before it allocates pixels, cuts or pads the
 * capture to the requested aspect at full height, and only then rescales, so the picture is not
 * distorted.
 */
#include "Framework/Drawing/ScreenshotRequest.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/device/FileReplacement.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/gfx/TextureScale.h"

namespace Game::Drawing {

namespace {

bool IsAllowedSide(int side) { return side == -1 || (side > 0 && side <= ScreenshotRequest::kMaxSide); }

// Throws when the replacement fails; the system's reason is added only for a failed rename.
void WriteFile(const std::string& path, const std::string& bytes) {
    const auto failure = engine::FileReplacement::Write(path, ".saving", bytes);
    if (!failure) return;
    std::string message = "Cannot write the screenshot to " + path;
    if (failure->step == engine::FileReplacement::Step::Rename) message += ": " + failure->reason.message();
    throw std::runtime_error(message);
}

}  // namespace

ScreenshotRequest::ScreenshotRequest(Completion onCompleted) : onCompleted_(std::move(onCompleted)) {}

void ScreenshotRequest::Release() {
    if (texture_) texture_->Release();
}

void ScreenshotRequest::ScreenshotCompleted(std::shared_ptr<engine::RenderTexture> texture) {
    texture_ = std::move(texture);
    // The function is taken out before it runs, so a second completion cannot call it again.
    // shared_from_this needs the request to be held by a shared_ptr.
    if (auto callback = std::exchange(onCompleted_, nullptr)) callback(shared_from_this());
}

void ScreenshotRequest::Save(const std::string& path, int x, int y, float center) const {
    if (!IsAllowedSide(x) || !IsAllowedSide(y)) {
        throw std::invalid_argument("Screenshot size not allowed: " + std::to_string(x) + " x " + std::to_string(y));
    }
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(center >= 0 && center <= 1)) {
        throw std::invalid_argument("Screenshot centre outside 0 to 1: " + std::to_string(center));
    }
    if (!IsReady()) throw std::invalid_argument("The screenshot is not complete");
    if (!texture_->IsCreated() || texture_->isDestroyed()) throw std::invalid_argument("The screenshot was released");
    const int capturedWidth = texture_->width();
    const int capturedHeight = texture_->height();
    if (x == -1) x = capturedWidth;
    if (y == -1) y = capturedHeight;
    // The requested aspect at the capture's height.
    const std::int64_t wide = static_cast<std::int64_t>(x) * capturedHeight / y;
    // A 1920 x 1080 capture saved as 1000 x 1000 gives 1000 * 1080 / 1000 = 1080 columns. A very
    // narrow request such as 1 x 16384 rounds down to 0 and is refused.
    if (wide < 1 || !engine::Texture2D::IsAllowedSize(wide, capturedHeight)) {
        throw std::invalid_argument("Screenshot size not allowed: " + std::to_string(x) + " x " + std::to_string(y));
    }
    const int width = static_cast<int>(wide);
    std::vector<std::uint8_t> black(static_cast<std::size_t>(width) * static_cast<std::size_t>(capturedHeight) * 4, 0);
    for (std::size_t alpha = 3; alpha < black.size(); alpha += 4) black[alpha] = 255;
    engine::Texture2D image(width, capturedHeight, std::move(black));
    if (capturedWidth < width) {
        // For a 1000 x 1000 capture saved at 2:1, 2000 columns are needed, and a centre of 0.5
        // starts the capture at column 500.
        const int column = static_cast<int>(static_cast<float>(width - capturedWidth) * center);
        image.ReadPixels(*texture_, engine::Rect(0, 0, static_cast<float>(capturedWidth), static_cast<float>(capturedHeight)),
                         column, 0);
    } else {
        // In the 1080-column example, (1920 - 1080) * 0.5 starts the window at 420.
        const float start = static_cast<float>(capturedWidth - width) * center;
        image.ReadPixels(*texture_, engine::Rect(start, 0, static_cast<float>(width), static_cast<float>(capturedHeight)),
                         0, 0);
    }
    if (image.width() != x || image.height() != y) gfx::TextureScale::Bilinear(image, x, y);
    WriteFile(path, gfx::ImageCodec::EncodePngWithoutAlpha(image));
}

}  // namespace Game::Drawing
