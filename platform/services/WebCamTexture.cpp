/*
 * Connects a texture to its camera while it plays and holds the latest frame delivered. Playing
 * attaches it, frames then arrive through Receive, and stopping or destruction detaches it.
 */
#include "platform/services/WebCamTexture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/services/Cameras.h"

namespace services {

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                             int requestedFrameRate)
    : Texture(kPlaceholderSide, kPlaceholderSide),
      deviceName_(std::move(deviceName)),
      requestedWidth_(requestedWidth),
      requestedHeight_(requestedHeight),
      requestedFrameRate_(requestedFrameRate) {}

WebCamTexture::~WebCamTexture() { Cameras::Detach(*this); }

void WebCamTexture::Play() {
    if (isDestroyed()) throw std::runtime_error("The camera texture was destroyed");
    if (playing_) return;
    Cameras::Attach(*this);
    // Set only after attaching, so a throw there leaves the texture not playing and Play can be
    // tried again.
    playing_ = true;
}

void WebCamTexture::Stop() {
    // The last frame is kept, so its pixels can still be copied after stopping; ReleaseContents
    // drops it.
    Cameras::Detach(*this);
    playing_ = false;
}

bool WebCamTexture::CopyPixels(std::span<std::uint8_t> into) const {
    if (!frame_ || into.size() != frame_->pixels.size()) return false;
    std::copy(frame_->pixels.begin(), frame_->pixels.end(), into.begin());
    return true;
}

void WebCamTexture::ReleaseContents() {
    Stop();
    frame_.reset();
}

void WebCamTexture::Receive(std::shared_ptr<const CameraFrame> frame) {
    // A camera that is still starting keeps the last size it had.
    if (!frame) return;
    frame_ = std::move(frame);
    // Read through the member, since the parameter is empty after the move.
    SetSize(frame_->width, frame_->height);
}

}  // namespace services
