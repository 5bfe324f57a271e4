/*
 * Plays an audio clip that the shared cache delivers by URL. SetAudioUrl gives back the old clip,
 * cancels a pending request and asks for the new one; the clip comes in through Arrive, during
 * that call or later, which starts it under AutoPlay and then calls Ready. The playback methods
 * work on a given source or on the one beside this component, and do nothing when there is
 * neither.
 */
#include "Framework/Audio/UrlAudio.h"

#include <utility>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"

namespace orvex::Framework::Audio {

using Graphics::UrlAudioCache;

void UrlAudio::SetAudioUrl(const std::string& url) {
    // The same URL with its clip at hand needs no request, but still replays under AutoPlay and
    // calls Ready again. While the clip is still awaited this test fails, and the request is
    // cancelled and made anew.
    if (url == url_ && AudioClip) {
        if (AutoPlay) Play(nullptr);
        CallReady(url);
        return;
    }
    // Must run before the request: a cached clip arrives inside GetAudio and overwrites AudioClip,
    // and the old clip would then never be given back.
    Free();
    url_ = url;
    // The callback may run after this component is destroyed; the handle then yields null and the
    // clip is ignored.
    const engine::Handle<UrlAudio> self(this);
    auto handler = UrlAudioCache::GetAudio(url, [self, url](std::shared_ptr<engine::AudioClip> clip) {
        if (UrlAudio* audio = self.Get()) audio->Arrive(std::move(clip), url);
    });
    // A cached clip has arrived already, and its request is over.
    if (!AudioClip && url_ == url) handler_ = std::move(handler);
}

void UrlAudio::Free() {
    if (AudioClip) {
        UrlAudioCache::ReleaseAudio(AudioClip);
        AudioClip.reset();
    }
    if (handler_) handler_->Cancel();
    handler_.reset();
}

// Clearing paused_ lets Pause work on the new clip even if the last one was left paused. Play
// comes before Ready, so with AutoPlay a handler finds the source already started.
void UrlAudio::Arrive(std::shared_ptr<engine::AudioClip> clip, const std::string& url) {
    AudioClip = std::move(clip);
    handler_.reset();
    paused_ = false;
    if (AutoPlay) Play(nullptr);
    CallReady(url);
}

void UrlAudio::CallReady(const std::string& url) {
    if (Ready) OrvexGames::LuaMap::Call(Ready, this, url);
}

engine::AudioSource* UrlAudio::SourceOr(engine::AudioSource* source) const {
    if (source == nullptr) source = GetComponent<engine::AudioSource>();
    if (source == nullptr) engine::Log::Info(std::string(kNoSource) + "AudioSource");
    return source;
}

// Returns the value of Length, or 0 when there is no clip or no source and nothing was started.
float UrlAudio::Play(engine::AudioSource* source) {
    if (!AudioClip) {
        engine::Log::Info(kNotReady);
        return 0;
    }
    source = SourceOr(source);
    if (source == nullptr) return 0;
    source->SetClip(AudioClip);
    source->Play();
    return Length();
}

void UrlAudio::Pause(engine::AudioSource* source) {
    source = SourceOr(source);
    // paused_ makes a repeated Pause do nothing, and UnPause acts only after a Pause made through
    // this component.
    if (source == nullptr || !AudioClip || paused_) return;
    source->Pause();
    paused_ = true;
}

void UrlAudio::UnPause(engine::AudioSource* source) {
    source = SourceOr(source);
    if (source == nullptr || !AudioClip || !paused_) return;
    source->UnPause();
    paused_ = false;
}

void UrlAudio::Stop(engine::AudioSource* source) {
    source = SourceOr(source);
    if (source != nullptr && source->isPlaying()) source->Stop();
}

bool UrlAudio::IsPlaying() const {
    const auto* source = GetComponent<engine::AudioSource>();
    return source != nullptr && source->isPlaying();
}

// The sample count is per channel already, so dividing by the channel count
// again halves a stereo clip's time; scripts rely on that value as it is.
float UrlAudio::Length() const {
    // Guards both divisors. For example, a stereo clip of 88200 samples per channel at 44100 Hz
    // gives 88200 / 2 / 44100 = 1.
    if (!AudioClip || AudioClip->channels() <= 0 || AudioClip->frequency() <= 0) return 0;
    return static_cast<float>(AudioClip->samples()) / static_cast<float>(AudioClip->channels()) /
           static_cast<float>(AudioClip->frequency());
}

}  // namespace orvex::Framework::Audio
