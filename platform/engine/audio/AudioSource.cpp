/*
 * Moves a playback position through a clip, frame by frame. Play and Stop both rewind, while Pause
 * only sets a flag beside `playing_`, so UnPause carries on from the same position.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame/Time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetTimeSamples(int samples) {
    timeSamples_ = clip_ ? std::clamp(samples, 0, clip_->samples()) : 0;
    remainder_ = 0;
}

float AudioSource::time() const noexcept {
    return clip_ ? static_cast<float>(timeSamples_) / static_cast<float>(clip_->frequency()) : 0.0f;
}

void AudioSource::Play() {
    playing_ = clip_ != nullptr;
    paused_ = false;
    SetTimeSamples(0);
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    SetTimeSamples(0);
}

void AudioSource::Update() {
    if (!isPlaying()) return;
    const int length = clip_->samples();
    if (clip_->isDestroyed() || length == 0) {
        Stop();
        return;
    }
    // The fraction is carried over so that rounding down does not slow playback: at 44100 Hz a
    // frame of 0.015625 s is 689.0625 samples, which moves 689 and keeps 0.0625.
    const double advanced = remainder_ + static_cast<double>(Time::unscaledDeltaTime()) * clip_->frequency();
    const double whole = std::floor(advanced);
    remainder_ = advanced - whole;
    const double position = timeSamples_ + whole;
    if (position < length) {
        timeSamples_ = static_cast<int>(position);
    } else if (loop_) {
        // The overshoot is kept, even past several rounds: position 2050 in a clip of 1000 resumes
        // at 50.
        timeSamples_ = static_cast<int>(std::fmod(position, length));
    } else {
        // A finished clip stays at its end until played again.
        timeSamples_ = length;
        playing_ = false;
    }
}

}  // namespace engine
