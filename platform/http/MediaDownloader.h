#pragma once

#include <functional>
#include <string>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/http/MediaResponse.h"

namespace http {

// Downloads of images as textures and of MP3 files as audio clips, each ending in one
// completion on the main thread. The host installs the one its parts share.
class MediaDownloader {
public:
    using TextureCompletion = std::function<void(MediaResponse<engine::Texture2D>)>;
    using AudioClipCompletion = std::function<void(MediaResponse<engine::AudioClip>)>;

    virtual ~MediaDownloader() = default;

    // A PNG or JPEG image by GET.
    virtual void GetTexture(const std::string& url, TextureCompletion onCompleted) = 0;
    // An MP3 file by GET.
    virtual void GetAudioClip(const std::string& url, AudioClipCompletion onCompleted) = 0;

    // nullptr unless a host installed one.
    static MediaDownloader* Installed() noexcept { return installed_; }
    static void Install(MediaDownloader* downloader) noexcept { installed_ = downloader; }

protected:
    MediaDownloader() = default;

private:
    static inline MediaDownloader* installed_ = nullptr;
};

}  // namespace http
