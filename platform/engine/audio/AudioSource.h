#pragma once

#include <memory>
#include <utility>
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/scene/Component.h"

namespace engine {

// Plays a clip on an object. Headless: nothing is heard, but the playback
// position runs on a simulated clock, advanced by each frame's unscaled time
// at the clip's frequency; what would be heard is what tests look at.
class AudioSource final : public Component {
public:
    // The engine's default reach of a sound, in world units.
    static constexpr float kDefaultMaxDistance = 500;

    std::string_view kindName() const noexcept override { return "AudioSource"; }

    const std::shared_ptr<AudioClip>& clip() const noexcept { return clip_; }
    // A new clip stops the source and starts it from the beginning next time.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const noexcept { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const noexcept { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    float maxDistance() const noexcept { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const noexcept { return outputGroup_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup_ = std::move(group); }

    // Playing and not paused; a source without a clip never plays.
    bool isPlaying() const noexcept { return playing_ && !paused_; }
    // The playback position in samples of the clip, and in seconds.
    int timeSamples() const noexcept { return timeSamples_; }
    void SetTimeSamples(int samples);
    float time() const noexcept;

    // From the beginning, also when playing already.
    void Play();
    void Pause();
    void UnPause();
    // Back to the beginning.
    void Stop();

    void Update() override;

private:
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> outputGroup_;
    bool loop_ = false;
    float volume_ = 1;
    float maxDistance_ = kDefaultMaxDistance;
    bool playing_ = false;
    bool paused_ = false;
    int timeSamples_ = 0;
    // The part of a sample the clock has run past timeSamples_.
    double remainder_ = 0;
};

}  // namespace engine
