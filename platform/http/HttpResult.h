#pragma once

#include <string_view>

namespace http {

// How a request ended; InProgress until then.
enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,      // no usable response: refused, reset, timed out, aborted
    ProtocolError,        // the server answered with an HTTP status of 400 or above
    DataProcessingError,  // the response could not be stored, or an upload file not read
};

// The result's name as logs show it, e.g. "ConnectionError".
std::string_view ToString(HttpResult result);

}  // namespace http
