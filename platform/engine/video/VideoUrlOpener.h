#pragma once

#include <functional>
#include <string>

namespace engine {

// How opening a video URL ended: an error text, or the size of its frames.
struct VideoOpening {
    std::string error;
    int width = 0;
    int height = 0;
};

// Opens the videos that players play from URLs, each ending in one completion on
// the main thread. The host installs the one its players share.
class VideoUrlOpener {
public:
    using Completion = std::function<void(VideoOpening)>;

    virtual ~VideoUrlOpener() = default;
    virtual void Open(const std::string& url, Completion onOpened) = 0;

    // nullptr unless a host installed one.
    static VideoUrlOpener* Installed() noexcept { return installed_; }
    static void Install(VideoUrlOpener* opener) noexcept { installed_ = opener; }

protected:
    VideoUrlOpener() = default;

private:
    static inline VideoUrlOpener* installed_ = nullptr;
};

}  // namespace engine
