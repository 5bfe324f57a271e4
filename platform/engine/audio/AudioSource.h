#pragma once

#include "platform/engine/scene/Component.h"

namespace engine {

// Plays a clip on an object; headless, so it keeps its settings and state only.
class AudioSource final : public Component {
public:
    std::string_view kindName() const noexcept override { return "AudioSource"; }
    bool loop() const noexcept { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const noexcept { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    bool isPlaying() const noexcept { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }

private:
    bool loop_ = false;
    float volume_ = 1;
    bool playing_ = false;
};

}  // namespace engine
