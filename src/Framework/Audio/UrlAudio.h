#pragma once

#include <memory>
#include <string>

#include "Framework/Audio/UrlAudioCache.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/Component.h"
#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}

namespace orvex::Framework::Audio {

// Holds an audio clip that comes by URL from the audio cache and plays it on an
// audio source (at once on arrival with AutoPlay); `Ready` hears of each arrival.
class UrlAudio final : public engine::Component {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Audio.UrlAudio";
    static constexpr const char* kNotReady = "UrlAudio, audio clip is not ready";
    // Followed by the audio source's kind.
    static constexpr const char* kNoSource = "UrlAudio, can't find ";

    std::string_view kindName() const noexcept override { return "UrlAudio"; }

    std::shared_ptr<engine::AudioClip> AudioClip;
    // Called through LuaMap::Call with (this, url) whenever the bound clip is there.
    lua::Ref Ready;
    bool AutoPlay = true;

    void SetAudioUrl(const std::string& url);
    // Each takes the given source, or the one on this object when none is given.
    float Play(engine::AudioSource* source);
    void Pause(engine::AudioSource* source);
    void UnPause(engine::AudioSource* source);
    void Stop(engine::AudioSource* source);
    bool IsPlaying() const;
    // Seconds, as the clip's per-channel sample count over its channel count and frequency.
    float Length() const;

    const std::string& url() const noexcept { return url_; }
    bool isPaused() const noexcept { return paused_; }

    void OnDestroy() override { Free(); }

    // The Lua type as the global `key`, and the component as a kind of templates.
    static void Publish(const char* key);

private:
    engine::AudioSource* SourceOr(engine::AudioSource* source) const;
    void Free();
    void Arrive(std::shared_ptr<engine::AudioClip> clip, const std::string& url);
    void CallReady(const std::string& url);

    std::string url_;
    std::shared_ptr<Graphics::AudioLoadHandler> handler_;
    bool paused_ = false;
};

void DescribeLuaType(lua::Class<UrlAudio>& type);

}  // namespace orvex::Framework::Audio
