#pragma once

#include <chrono>
#include <string>

namespace http {

// Reads the whole body behind a URL (http, https or file) at once, blocking
// the caller: the transfer runs by itself, outside the per-frame pump, so it
// also completes when called from inside a frame. TLS peers are verified.
class UrlTextReader {
public:
    struct Result {
        bool ok = false;
        std::string text;   // the body, when ok
        std::string error;  // why not, otherwise
    };

    // Fails after `timeout`, on an HTTP status of 400 or more ("HTTP <status>"),
    // and for bodies above `maxBytes`.
    static Result Read(const std::string& url, std::chrono::milliseconds timeout,
                       std::size_t maxBytes = 64 * 1024 * 1024);
};

}  // namespace http
