#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/http/HttpClient.h"

namespace http {

// The libcurl side of one HttpTransfer: the easy handle, what it sends, and where the body
// goes. A body for a file is written to a temporary file beside it and moved into place
// only when the request succeeded, so the target never holds a partial or error body.
// A request that moves no bytes for the settings' inactivity time-out, or whose body in
// memory would pass the settings' cap, is stopped by the callbacks below.
class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, const HttpSettings& settings, HttpClient::CompletionCallback onCompleted);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Prepares the easy handle; false when the request cannot start (the result is set).
    bool Start();
    // Ends the request before it reached curl's transfer.
    void Fail(HttpResult result, std::string error);
    // Takes curl's outcome into the transfer's result.
    void Finish(CURLcode code);
    // Calls the completion callback, unless the request was aborted.
    void Deliver();

    CURL* Easy() const { return easy_; }
    bool Aborted() const { return transfer_->aborted_; }
    const std::shared_ptr<HttpTransfer>& Transfer() const { return transfer_; }

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    // Curl calls it often while the request runs, also when nothing arrives; non-zero stops it.
    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);
    bool KeepInMemory(const char* data, std::size_t bytes);
    bool OpenDownloadFile();
    void SetBody();
    bool CloseDownloadFile();
    void DiscardDownloadFile();

    HttpRequest request_;
    HttpSettings settings_;
    HttpClient::CompletionCallback onCompleted_;
    std::shared_ptr<HttpTransfer> transfer_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_mime* mime_ = nullptr;
    std::FILE* file_ = nullptr;
    std::string temporaryPath_;
    std::string statusLine_;
    long responseStatus_ = 0;  // of the response whose body arrives now
    std::string writeError_;
    std::chrono::steady_clock::time_point lastActivity_;
    curl_off_t uploaded_ = 0;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace http
