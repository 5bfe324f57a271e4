#include "Framework/Audio/UrlAudioCache.h"

#include <utility>

#include "Framework/Graphics/UrlMediaCache.h"

namespace orvex::Framework::Graphics {

namespace {
struct AudioMedia {
    using Media = engine::AudioClip;
    static constexpr const char* kName = "UrlAudioCache";
    static constexpr const char* kReleaseName = "ReleaseAudio";

    static void Download(http::MediaDownloader& downloader, const std::string& url,
                         http::MediaDownloader::AudioClipCompletion completion) {
        downloader.GetAudioClip(url, std::move(completion));
    }
    static std::int64_t SizeOf(const Media& clip) {
        return static_cast<std::int64_t>(clip.samples()) * clip.channels() * 2;
    }
    static void Prepare(Media&) {}
};
using Cache = UrlMediaCache<AudioMedia>;
static_assert(Cache::MAX_PARALLEL_LOADING == UrlAudioCache::MAX_PARALLEL_LOADING);
}  // namespace

void UrlAudioCache::Init() { Cache::Init(); }

std::shared_ptr<AudioLoadHandler> UrlAudioCache::GetAudio(std::string url, AudioLoadHandler::Callback callback) {
    return Cache::Get(std::move(url), std::move(callback));
}

void UrlAudioCache::ReleaseAudio(const std::shared_ptr<engine::AudioClip>& audioClip) { Cache::Release(audioClip); }

}  // namespace orvex::Framework::Graphics
