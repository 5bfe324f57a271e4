#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/MediaDownloader.h"

namespace testing_support {

// Media downloads in process: each request waits until the test (or a benchmark) finishes
// it, with a medium or a failure. Installs itself while it lives.
class StubMediaDownloader final : public http::MediaDownloader {
public:
    StubMediaDownloader() { Install(this); }
    ~StubMediaDownloader() override { Install(nullptr); }

    void GetTexture(const std::string& url, TextureCompletion onCompleted) override {
        requested.push_back(url);
        textures_.emplace_back(url, std::move(onCompleted));
    }
    void GetAudioClip(const std::string& url, AudioClipCompletion onCompleted) override {
        requested.push_back(url);
        clips_.emplace_back(url, std::move(onCompleted));
    }

    // Downloads started and not yet finished.
    std::size_t InFlight() const { return textures_.size() + clips_.size(); }
    // Finishes the oldest download of `url` with the medium.
    void Finish(const std::string& url, std::shared_ptr<engine::Texture2D> texture) {
        Finish(textures_, url, std::move(texture));
    }
    void Finish(const std::string& url, std::shared_ptr<engine::AudioClip> clip) { Finish(clips_, url, std::move(clip)); }
    // Ends the oldest download of `url` as a connection failure.
    void Fail(const std::string& url) {
        Finish(textures_, url, std::shared_ptr<engine::Texture2D>());
        Finish(clips_, url, std::shared_ptr<engine::AudioClip>());
    }

    // Every URL asked for, in order.
    std::vector<std::string> requested;

private:
    template <class Completion, class Media>
    static void Finish(std::vector<std::pair<std::string, Completion>>& pending, const std::string& url,
                       std::shared_ptr<Media> medium) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->first != url) continue;
            Completion completion = std::move(it->second);
            pending.erase(it);
            http::MediaResponse<Media> response;
            response.result = medium ? http::HttpResult::Success : http::HttpResult::ConnectionError;
            response.error = medium ? "" : "refused";
            response.media = std::move(medium);
            completion(std::move(response));
            return;
        }
    }

    std::vector<std::pair<std::string, TextureCompletion>> textures_;
    std::vector<std::pair<std::string, AudioClipCompletion>> clips_;
};

}  // namespace testing_support
