#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Lua/WorkerHandle.h"
#include "Framework/Web/WebResponse.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpTransfer.h"

namespace OrvexGames {

class TimerTask;

// One web request of a script, from the call until it has ended: its attempts,
// its pending-request handle and its sticky-log entry. An attempt that fails
// for a reason that may pass (no connection, a server error, a time-out) is
// sent again after a delay that doubles from kFirstRetryDelay up to
// kLongestRetryDelay; a client error (400 to 499, but 408 and 429) ends the
// request with that answer. When it ends, the sticky text is set and the
// pending request removed before the worker resumes.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Kind { Post, Download, PostMultipart };

    static constexpr float kFirstRetryDelay = 0.5f;
    static constexpr float kLongestRetryDelay = 30.0f;

    // `dataText` is the redacted log text of the data (for a download, the
    // target path as the script gave it).
    WebRequest(Kind kind, http::HttpRequest request, WorkerHandle worker, std::string dataText);

    // Takes the pending-request handle, sets the call's sticky text and sends
    // the first attempt; the request lives on until it ends.
    static void Start(const std::shared_ptr<WebRequest>& request, const std::optional<std::string>& tag);
    // Aborts and forgets every request: their workers are never resumed.
    static void ReleaseAll();
    // The requests that have not ended.
    static std::size_t Count() { return live_.size(); }

private:
    void Send();
    void OnCompleted(const http::HttpTransfer& transfer);
    void RetryLater(const http::HttpTransfer& transfer);
    void End(const std::string& stickyText, std::optional<WebResponse> response);
    void SetStickyText(const std::string& text) const;
    // Who the request is in the log: the address without secrets, what it does and its tag.
    std::string LogKey(const std::optional<std::string>& tag) const;

    Kind kind_;
    http::HttpRequest request_;  // every attempt sends it as it is
    WorkerHandle worker_;
    std::string dataText_;
    int requestHandle_ = 0;
    std::string logKey_;
    std::shared_ptr<http::HttpTransfer> transfer_;  // the attempt in flight
    std::shared_ptr<TimerTask> retry_;              // the wait before the next attempt
    float retryDelay_ = kFirstRetryDelay;

    static std::vector<std::shared_ptr<WebRequest>> live_;
};

}  // namespace OrvexGames
