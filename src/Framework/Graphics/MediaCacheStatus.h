#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/values/DateTime.h"

namespace orvex::Framework::Graphics {

// The bookkeeping of one cached medium: the references its requesters hold,
// its estimated memory, and when it was last asked for.
struct MediaCacheStatus {
    MediaCacheStatus(std::string url, std::int64_t downloadSize) : Url(std::move(url)), DownloadSize(downloadSize) {
        Touch();
    }
    void Touch() { Touched = engine::DateTime::Now(); }

    std::string Url;
    int RefCount = 0;
    std::int64_t DownloadSize;
    engine::DateTime Touched;
};

}  // namespace orvex::Framework::Graphics
