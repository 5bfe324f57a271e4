/*
 * Drives a set of CurlTransfer objects through one libcurl multi handle. Send puts a request among
 * the running ones, or among the refused if it cannot start; Pump drops aborted requests, lets
 * curl work, and moves finished ones to a local list whose callbacks it then runs. Callers share
 * the HttpTransfer, while the client owns the curl side until the request ends.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/http/CurlTransfer.h"

namespace http {

struct HttpClient::Transfers {
    HttpSettings settings;
    // Stays null when libcurl could not be set up; Send then refuses the request.
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<CurlTransfer>> running;
    // Requests that could not start; they end at the next Pump like any other.
    std::vector<std::unique_ptr<CurlTransfer>> refused;
};

HttpClient::HttpClient(HttpSettings settings) : transfers_(std::make_unique<Transfers>()) {
    transfers_->settings = settings;
    // A function-level static, so libcurl's global set-up runs once per process however many
    // clients there are.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) transfers_->multi = curl_multi_init();
}

// Easy handles must leave the multi handle before they are cleaned up, and the multi handle goes
// last. No completion callbacks run here.
HttpClient::~HttpClient() {
    for (const auto& transfer : transfers_->running) curl_multi_remove_handle(transfers_->multi, transfer->Easy());
    transfers_->running.clear();
    transfers_->refused.clear();
    if (transfers_->multi) curl_multi_cleanup(transfers_->multi);
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, CompletionCallback onCompleted) {
    auto transfer = std::make_unique<CurlTransfer>(std::move(request), transfers_->settings, std::move(onCompleted));
    // Taken now, because the transfer is moved into one of the lists below.
    std::shared_ptr<HttpTransfer> handle = transfer->Transfer();
    if (!transfers_->multi) {
        transfer->Fail(HttpResult::ConnectionError, "The HTTP library could not be initialised");
        transfers_->refused.push_back(std::move(transfer));
    } else if (!transfer->Start()) {
        transfers_->refused.push_back(std::move(transfer));
    } else if (curl_multi_add_handle(transfers_->multi, transfer->Easy()) != CURLM_OK) {
        transfer->Fail(HttpResult::ConnectionError, "Cannot start the request");
        transfers_->refused.push_back(std::move(transfer));
    } else {
        transfers_->running.push_back(std::move(transfer));
    }
    return handle;
}

void HttpClient::Pump() {
    Transfers& transfers = *transfers_;
    // Emptying the list first means that a request refused during the callbacks below waits for
    // the next Pump.
    std::vector<std::unique_ptr<CurlTransfer>> ended = std::exchange(transfers.refused, {});
    // Erasing destroys the curl side and any temporary file; the caller's handle still shows the
    // aborted result.
    std::erase_if(transfers.running, [&](const std::unique_ptr<CurlTransfer>& transfer) {
        if (!transfer->Aborted()) return false;
        curl_multi_remove_handle(transfers.multi, transfer->Easy());
        return true;
    });

    if (!transfers.running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(transfers.multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(transfers.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::ranges::find(transfers.running, message->easy_handle, &CurlTransfer::Easy);
            if (found == transfers.running.end()) continue;
            curl_multi_remove_handle(transfers.multi, message->easy_handle);
            (*found)->Finish(message->data.result);
            ended.push_back(std::move(*found));
            // The pointer was moved to ended, so this removes an empty slot and the transfer lives
            // on until its callback has run.
            transfers.running.erase(found);
        }
    }

    // Callbacks run last, so a callback may send new requests or abort others.
    for (const auto& transfer : ended) transfer->Deliver();
}

void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
    // With nothing running the poll would just sleep for the whole limit, and refused requests
    // need a Pump, not the network.
    if (transfers_->running.empty() || !transfers_->refused.empty()) return;
    curl_multi_poll(transfers_->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace http
