#pragma once

#include <memory>
#include <string>

#include "Framework/Graphics/MediaLoadHandler.h"
#include "platform/engine/audio/AudioClip.h"

namespace orvex::Framework::Graphics {

using AudioLoadHandler = MediaLoadHandler<engine::AudioClip>;

// MP3 audio downloaded by URL, shared as audio clips between the components that
// play them; the twin of UrlTextureCache (see UrlMediaCache). Not published to scripts.
class UrlAudioCache {
public:
    static constexpr int MAX_PARALLEL_LOADING = 3;

    static void Init();
    static std::shared_ptr<AudioLoadHandler> GetAudio(std::string url, AudioLoadHandler::Callback callback);
    static void ReleaseAudio(const std::shared_ptr<engine::AudioClip>& audioClip);
};

}  // namespace orvex::Framework::Graphics
