/*
 * Runs a scan as a per-frame timer task that copies the camera picture into a reused buffer and
 * decodes it. Start sets the picture, listener and task together, and Stop releases them together.
 * ScanFrame ends the scan itself once the picture is destroyed; other unusable frames are just
 * passed over.
 */
#include "Framework/Utils/QRCodeScanner.h"

#include <utility>

#include "Framework/Utils/Timer.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

std::shared_ptr<QRCodeScanner> QRCodeScanner::Create(WebCamComponent* webCamComponent) {
    return std::shared_ptr<QRCodeScanner>(new QRCodeScanner(webCamComponent));
}

QRCodeScanner::QRCodeScanner(WebCamComponent* component) : webCamComponent(component) {}

// The task does not keep the scanner alive, so it can still be running here and would otherwise go
// on firing for nothing.
QRCodeScanner::~QRCodeScanner() { Stop(); }

// The checks come before Stop, so a Start that throws leaves an earlier scan running.
void QRCodeScanner::Start(std::function<void(std::string)> onResult) {
    WebCamComponent* component = webCamComponent.Get();
    if (component == nullptr) throw lua::ScriptError("WebCamComponent is null");
    if (!component->texture) throw lua::ScriptError("WebCamComponent has no camera playing to scan");
    if (!onResult) throw lua::ScriptError("QRCodeScanner needs a function to hand the texts to");
    Stop();
    scanned_ = component->texture;
    width_ = scanned_->width();
    height_ = scanned_->height();
    onResult_ = std::make_shared<const std::function<void(std::string)>>(std::move(onResult));
    // A strong pointer here would form a cycle, scanner to task to action to scanner, and the
    // destructor would never run.
    const std::weak_ptr<QRCodeScanner> self = weak_from_this();
    timer = Timer::OnFrame([self] {
        if (const auto scanner = self.lock()) scanner->ScanFrame();
    });
}

void QRCodeScanner::Stop() {
    if (!timer) return;
    timer->Stop();
    timer.reset();
    scanned_.reset();
    onResult_ = nullptr;
}

void QRCodeScanner::ScanFrame() {
    if (!scanned_) return;
    // A camera stopped or played anew never delivers to this picture again.
    if (scanned_->isDestroyed()) {
        Stop();
        return;
    }
    if (scanned_->width() < kMinimumSide || scanned_->height() < kMinimumSide) return;
    if (colorData.empty()) {
        width_ = scanned_->width();
        height_ = scanned_->height();
        // Four bytes per pixel: 640 × 480 takes 1,228,800. The cast comes first so that the
        // product is not computed in int.
        colorData.resize(static_cast<std::size_t>(width_) * height_ * 4);
    }
    if (!scanned_->isPlaying()) return;
    // A picture of another size than the buffer's is skipped.
    if (!scanned_->CopyPixels(colorData)) return;
    result = barcodeReader.Decode(colorData, width_, height_);
    if (!result) return;
    const auto onResult = onResult_;
    (*onResult)(*result);
}

}  // namespace OrvexGames
