/*
 * Simulates particles as a list of remaining lifetimes. Each Update ages the living, then emits
 * for the part of the frame that lies within the cycle. Stop ends only emission, so Update keeps
 * ageing what is left.
 */
#include "platform/engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame/Time.h"

namespace engine {

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    time_ = 0;
    owedParticles_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play();
}

void ParticleSystem::Update() {
    const float delta = Time::deltaTime();
    // Ageing comes first so that particles emitted this frame keep their full lifetime.
    Age(delta);
    if (!emitting_) return;
    float played = delta;
    if (!loop_ && time_ + played >= duration_) {
        // With duration 5, time 4.75 and delta 0.5, only 0.25 seconds still emit.
        played = std::max(0.0f, duration_ - time_);
        emitting_ = false;
    }
    Emit(played);
    time_ += played;
    if (loop_ && duration_ > 0) time_ = std::fmod(time_, duration_);
}

void ParticleSystem::Age(float delta) {
    for (float& remaining : particles_) remaining -= delta;
    std::erase_if(particles_, [](float remaining) { return remaining <= 0; });
}

void ParticleSystem::Emit(float delta) {
    if (startLifetime_ <= 0 || rateOverTime_ <= 0) return;
    // At rate 10, a delta of 0.25 owes 2.5: two are emitted and 0.5 carries over.
    owedParticles_ += rateOverTime_ * delta;
    const float whole = std::floor(owedParticles_);
    owedParticles_ -= whole;
    particles_.insert(particles_.end(), static_cast<std::size_t>(whole), startLifetime_);
}

}  // namespace engine
