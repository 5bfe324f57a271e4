#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/frame/Awaitable.h"
#include "platform/http/HttpResult.h"

namespace http {

// One request and, once done, its response. The client moves it on inside Pump(), so
// everything here changes only on the main thread, between frames.
class HttpTransfer : public engine::Awaitable {
public:
    bool IsDone() const override { return result_ != HttpResult::InProgress; }
    HttpResult Result() const { return result_; }
    // Status of the last response; 0 while none has arrived.
    long StatusCode() const { return statusCode_; }
    // The reason of the last status line ("Not Found"); empty when the server gave none.
    const std::string& StatusReason() const { return statusReason_; }
    const std::string& Error() const { return error_; }
    // Headers of the last response, names in lower case, repeated ones joined by ", ".
    const std::map<std::string, std::string>& ResponseHeaders() const { return responseHeaders_; }
    // The response body, unless it went to a file; an error page always stays here.
    const std::string& Body() const { return body_; }
    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }
    // The announced length of the response body, when the server sent one.
    std::optional<std::uint64_t> ExpectedBytes() const { return expectedBytes_; }

    // Ends the request at once as a ConnectionError; its completion callback is not called.
    void Abort();

private:
    friend class CurlTransfer;
    HttpTransfer() = default;

    HttpResult result_ = HttpResult::InProgress;
    bool aborted_ = false;
    long statusCode_ = 0;
    std::string statusReason_;
    std::string error_;
    std::map<std::string, std::string> responseHeaders_;
    std::string body_;
    std::uint64_t downloadedBytes_ = 0;
    std::optional<std::uint64_t> expectedBytes_;
};

}  // namespace http
