#pragma once

#include <chrono>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/http/MediaDownloader.h"

namespace http {

// Media downloads over the HTTP client: the body in memory (so within the client's size
// cap), decoded once it is whole. Each request has a time-out for the whole of it.
class HttpMediaDownloader final : public MediaDownloader {
public:
    static constexpr std::chrono::seconds kTimeout{60};

    explicit HttpMediaDownloader(HttpClient& client, std::chrono::seconds timeout = kTimeout);

    void GetTexture(const std::string& url, TextureCompletion onCompleted) override;
    void GetAudioClip(const std::string& url, AudioClipCompletion onCompleted) override;

private:
    HttpRequest Get(const std::string& url) const;

    HttpClient& client_;
    std::chrono::seconds timeout_;
};

}  // namespace http
