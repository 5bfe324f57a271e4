#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpSettings.h"
#include "platform/http/HttpTransfer.h"

namespace http {

// HTTP client on libcurl's multi interface. Nothing runs in the background: requests move
// on only inside Pump(), which the engine calls once per frame on the main thread.
// Only http and https are spoken; redirects are followed; TLS peers are always verified.
// Every request keeps to the client's settings: a time-out for inactivity and a size cap
// for bodies kept in memory.
class HttpClient {
public:
    using CompletionCallback = std::function<void(HttpTransfer&)>;

    explicit HttpClient(HttpSettings settings = {});
    // Requests still in flight end as aborted.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request. Its one completion event, onCompleted, comes from a later Pump(),
    // also when the request cannot even start; an aborted request has none.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request, CompletionCallback onCompleted = {});

    // Moves every request on and delivers the completion events of those that ended.
    void Pump();

    // Blocks until some request can move on or `limit` has passed. For loops without a
    // frame clock, such as tests, so that they wait for the network instead of spinning.
    void WaitForActivity(std::chrono::milliseconds limit);

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace http
