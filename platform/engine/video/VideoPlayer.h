#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/UiEvent.h"
#include "platform/engine/video/VideoUrlOpener.h"

namespace engine {

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };

// Plays a video. Headless: nothing is decoded; a URL source is opened through the
// installed VideoUrlOpener, and the player reports the outcome from its next
// Update, never from inside Play or Prepare: prepared, with a blank frame texture
// of the video's size, or an error.
class VideoPlayer final : public Component {
public:
    std::string_view kindName() const noexcept override { return "VideoPlayer"; }
    const std::string& url() const noexcept { return url_; }
    // A different URL drops the preparation; the next Play or Prepare opens it.
    void SetUrl(std::string url);
    VideoSource source() const noexcept { return source_; }
    void SetSource(VideoSource source) { source_ = source; }
    VideoRenderMode renderMode() const noexcept { return renderMode_; }
    void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
    bool isLooping() const noexcept { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    // Asked to play (and not stopped since).
    bool isPlaying() const noexcept { return playing_; }
    bool isPrepared() const noexcept { return prepared_; }
    // The frame texture once prepared.
    const std::shared_ptr<Texture2D>& texture() const noexcept { return texture_; }

    // Opens a URL source unless it is open or opening.
    void Prepare();
    void Play();
    // Also drops the preparation, so the next Play opens the source again.
    void Stop();

    UiEvent<VideoPlayer*, std::string>& errorReceived() noexcept { return errorReceived_; }
    UiEvent<VideoPlayer*>& prepareCompleted() noexcept { return prepareCompleted_; }

    // The camera it draws to; none unless set.
    Camera* targetCamera() const noexcept { return targetCamera_.Get(); }
    void SetTargetCamera(Camera* camera) { targetCamera_ = camera; }

    void Update() override;

private:
    void Forget();

    std::string url_;
    Handle<Camera> targetCamera_;
    VideoSource source_ = VideoSource::VideoClip;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
    bool looping_ = false;
    bool playing_ = false;
    bool prepared_ = false;
    bool opening_ = false;
    // Counts the openings, so that a forgotten one's completion is ignored.
    int openingId_ = 0;
    std::optional<VideoOpening> opened_;
    std::shared_ptr<Texture2D> texture_;
    UiEvent<VideoPlayer*, std::string> errorReceived_;
    UiEvent<VideoPlayer*> prepareCompleted_;
};

}  // namespace engine
