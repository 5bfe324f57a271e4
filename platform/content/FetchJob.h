#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/content/Job.h"
#include "platform/content/Location.h"
#include "platform/http/HttpClient.h"

namespace content {

// Gets the bytes at a location, a file or a URL, and decodes them into the job's result.
class FetchJob : public Job {
public:
    // Turns the bytes into the result, or sets the error text and returns null.
    using Decoder = std::function<std::shared_ptr<const void>(std::string bytes, std::string& error)>;

    // A URL is requested at once, so the next HTTP pump already moves it on; a file is read
    // in the first Advance. totalBytes is what the download is expected to bring.
    FetchJob(Location from, std::uint64_t totalBytes, Decoder decode, http::HttpClient& http);
    ~FetchJob() override;

    void Advance() override;
    std::uint64_t TotalBytes() const override { return totalBytes_; }
    std::uint64_t DownloadedBytes() const override { return transfer_ ? transfer_->DownloadedBytes() : 0; }

private:
    void Decode(std::string bytes);

    Location from_;
    std::uint64_t totalBytes_;
    Decoder decode_;
    std::shared_ptr<http::HttpTransfer> transfer_;
};

}  // namespace content
