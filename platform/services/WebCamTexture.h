#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/resources/Texture.h"
#include "platform/services/CameraFrame.h"

namespace services {

// The live picture of one camera. It has a small placeholder size until it
// plays and its camera has delivered a picture; from then on it has the size
// of the latest picture, which it shares with the camera rather than copies.
class WebCamTexture final : public engine::Texture {
public:
    static constexpr int kPlaceholderSide = 16;

    WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight, int requestedFrameRate);
    ~WebCamTexture() override;

    const std::string& deviceName() const noexcept { return deviceName_; }
    int requestedWidth() const noexcept { return requestedWidth_; }
    int requestedHeight() const noexcept { return requestedHeight_; }
    int requestedFrameRate() const noexcept { return requestedFrameRate_; }

    // Throws std::runtime_error for a camera the device does not have, or once destroyed.
    void Play();
    void Stop();
    bool isPlaying() const noexcept { return playing_; }

    int videoRotationAngle() const noexcept { return frame_ ? frame_->rotationAngle : 0; }
    bool videoVerticallyMirrored() const noexcept { return frame_ && frame_->verticallyMirrored; }

    // Copies the current picture into `into` when it holds exactly width ×
    // height pixels of 4 bytes; false, leaving it as it is, otherwise.
    bool CopyPixels(std::span<std::uint8_t> into) const;

protected:
    void ReleaseContents() override;

private:
    friend class Cameras;
    void Receive(std::shared_ptr<const CameraFrame> frame);

    std::string deviceName_;
    int requestedWidth_;
    int requestedHeight_;
    int requestedFrameRate_;
    bool playing_ = false;
    std::shared_ptr<const CameraFrame> frame_;
};

}  // namespace services
