#pragma once

#include <string>
#include <utility>

#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"

namespace engine {

// Plays a video from a URL; headless, so it keeps its settings and state only.
class VideoPlayer final : public Component {
public:
    std::string_view kindName() const noexcept override { return "VideoPlayer"; }
    const std::string& url() const noexcept { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }
    bool isLooping() const noexcept { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool isPlaying() const noexcept { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    // The camera it draws to; none unless set.
    Camera* targetCamera() const noexcept { return targetCamera_.Get(); }
    void SetTargetCamera(Camera* camera) { targetCamera_ = camera; }

private:
    std::string url_;
    Handle<Camera> targetCamera_;
    bool looping_ = false;
    bool playing_ = false;
};

}  // namespace engine
