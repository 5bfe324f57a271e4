#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace orvex::Framework::Graphics {

// One request of a URL media cache for one URL, handed back to the requester.
// Cancelling it only keeps its callback from running; the download goes on.
template <class Media>
class MediaLoadHandler {
public:
    using Callback = std::function<void(std::shared_ptr<Media>)>;

    MediaLoadHandler(std::string url, Callback onCompleted)
        : url_(std::move(url)), onCompleted_(std::move(onCompleted)) {}

    const std::string& Url() const noexcept { return url_; }
    bool IsCanceled() const noexcept { return canceled_; }
    const Callback& OnCompleted() const noexcept { return onCompleted_; }
    void Cancel() noexcept { canceled_ = true; }

private:
    const std::string url_;
    bool canceled_ = false;
    const Callback onCompleted_;
};

}  // namespace orvex::Framework::Graphics
