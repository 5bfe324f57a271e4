/*
 * Serves audio clips by URL by forwarding to the generic media cache, which a small traits struct
 * adapts to audio: it names the clip type, the download function and the size measure.
 */
#include "Framework/Audio/UrlAudioCache.h"

#include <utility>

#include "Framework/Graphics/UrlMediaCache.h"

namespace orvex::Framework::Graphics {

namespace {
struct AudioMedia {
    using Media = engine::AudioClip;
    using Face = UrlAudioCache;
    static constexpr const char* kName = "UrlAudioCache";
    static constexpr const char* kReleaseName = "ReleaseAudio";
    static constexpr auto kDownload = &http::MediaDownloader::GetAudioClip;

    static std::int64_t SizeOf(const Media& clip) {
        // Counts two bytes per sample and channel: 44100 stereo samples give 176400. Widening the
        // first factor makes the whole product 64-bit, so long clips do not overflow int.
        return static_cast<std::int64_t>(clip.samples()) * clip.channels() * 2;
    }
};
using Cache = UrlMediaCache<AudioMedia>;
}  // namespace

void UrlAudioCache::Init() { Cache::Init(); }

std::shared_ptr<AudioLoadHandler> UrlAudioCache::GetAudio(std::string url, AudioLoadHandler::Callback callback) {
    return Cache::Get(std::move(url), std::move(callback));
}

void UrlAudioCache::ReleaseAudio(const std::shared_ptr<engine::AudioClip>& audioClip) { Cache::Release(audioClip); }

}  // namespace orvex::Framework::Graphics
