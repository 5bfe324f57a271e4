#pragma once

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/http/HttpClient.h"

namespace http {

// The libcurl side of one HttpTransfer: the easy handle, what it sends, and where the body
// goes. A body for a file is written to a temporary file beside it and moved into place
// only when the request succeeded, so the target never holds a partial or error body.
class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, HttpClient::CompletionCallback onCompleted);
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
    bool OpenDownloadFile();
    void SetBody();
    bool CloseDownloadFile();
    void DiscardDownloadFile();

    HttpRequest request_;
    HttpClient::CompletionCallback onCompleted_;
    std::shared_ptr<HttpTransfer> transfer_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_mime* mime_ = nullptr;
    std::FILE* file_ = nullptr;
    std::string temporaryPath_;
    std::string statusLine_;
    std::string writeError_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace http
