#pragma once

#include <chrono>
#include <cstddef>

namespace http {

// Limits that keep a misbehaving server from holding a request, or memory, for ever.
struct HttpSettings {
    // A request that moves no bytes, either way, for this long fails as a ConnectionError.
    std::chrono::milliseconds inactivityTimeout{60'000};
    // A body kept in memory that would grow past this many bytes fails the request as a
    // DataProcessingError. Bodies that go to a file have no limit.
    std::size_t maxBodyBytes = 64 * 1024 * 1024;
};

}  // namespace http
