#pragma once

#include <chrono>

#include "platform/engine/video/VideoUrlOpener.h"
#include "platform/http/HttpClient.h"

namespace http {

// Opens video URLs over the HTTP client: a video opens when its GET succeeds.
// Nothing is decoded, so its frames have no size.
class HttpVideoUrlOpener final : public engine::VideoUrlOpener {
public:
    static constexpr std::chrono::seconds kTimeout{60};

    explicit HttpVideoUrlOpener(HttpClient& client) : client_(client) {}

    void Open(const std::string& url, Completion onOpened) override;

private:
    HttpClient& client_;
};

}  // namespace http
