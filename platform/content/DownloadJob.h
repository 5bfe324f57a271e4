#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Job.h"
#include "platform/http/HttpClient.h"

namespace content {

// Downloads files into the cache, a few at a time. The first failure starts no more; the
// job fails once the running downloads have ended, and what arrived stays cached, so a new
// attempt fetches only the rest.
class DownloadJob : public Job {
public:
    struct File {
        std::string url;
        std::filesystem::path target;
        std::uint64_t size = 0;
    };

    DownloadJob(std::vector<File> files, http::HttpClient& http);
    ~DownloadJob() override;

    void Advance() override;
    std::uint64_t TotalBytes() const override { return totalBytes_; }
    std::uint64_t DownloadedBytes() const override;

private:
    struct Running {
        std::string url;
        std::shared_ptr<http::HttpTransfer> transfer;
    };

    void StartWaiting();
    void AbortRunning();

    http::HttpClient& http_;
    std::deque<File> waiting_;
    std::vector<Running> running_;
    std::uint64_t totalBytes_ = 0;
    std::uint64_t finishedBytes_ = 0;
    std::string firstError_;
};

}  // namespace content
