#pragma once

#include <memory>
#include <utility>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/scene/Component.h"

namespace engine {

// Plays a clip on an object; headless, so it keeps its settings and state only.
class AudioSource final : public Component {
public:
    std::string_view kindName() const noexcept override { return "AudioSource"; }
    const std::shared_ptr<AudioClip>& clip() const noexcept { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const noexcept { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const noexcept { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    // Playing and not paused.
    bool isPlaying() const noexcept { return playing_ && !paused_; }
    void Play() {
        playing_ = true;
        paused_ = false;
    }
    void Pause() { paused_ = playing_; }
    void UnPause() { paused_ = false; }
    void Stop() {
        playing_ = false;
        paused_ = false;
    }

private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
