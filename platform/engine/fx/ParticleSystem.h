#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"

namespace engine {

// Emits particles at a steady rate while it plays; each particle lives
// startLifetime seconds. Headless: it simulates how many particles are alive,
// which is what callers can observe. One cycle lasts `duration` seconds; a
// looping system starts the next one, another stops emitting after it. Its
// renderer (ParticleSystemRenderer) sits on the same object.
class ParticleSystem final : public Component {
public:
    std::string_view kindName() const noexcept override { return "ParticleSystem"; }

    float duration() const noexcept { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    // The constant a new particle lives for.
    float startLifetime() const noexcept { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    bool loop() const noexcept { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays when the object becomes active.
    bool playOnAwake() const noexcept { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Particles emitted per second of play.
    float rateOverTime() const noexcept { return rateOverTime_; }
    void SetRateOverTime(float rate) { rateOverTime_ = rate; }

    // Starts a new cycle (a playing system goes on with its own).
    void Play();
    // Emission ends; the live particles play out their lifetime.
    void Stop();
    // Emitting, or with particles still alive.
    bool isPlaying() const noexcept { return emitting_ || !particles_.empty(); }
    bool isEmitting() const noexcept { return emitting_; }
    int particleCount() const noexcept { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const noexcept { return time_; }

    void OnEnable() override;
    void Update() override;

private:
    // Ages the live particles by `delta` and lets the dead ones go.
    void Age(float delta);
    // Emits what `delta` seconds of play at the rate owe.
    void Emit(float delta);

    float duration_ = 5;
    float startLifetime_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float rateOverTime_ = 10;
    bool emitting_ = false;
    float time_ = 0;
    float owedParticles_ = 0;  // fractions of a particle carried to the next frame
    std::vector<float> particles_;  // the remaining lifetime of each live particle
};

}  // namespace engine
