/*
 * Works through a queue of files, keeping a limited number of transfers running. The constructor
 * starts the first ones, and each Advance removes those that have ended, refills the free places
 * and ends the job when nothing is left running. An empty list therefore succeeds in the first
 * Advance.
 */
#include "platform/content/DownloadJob.h"

namespace content {

namespace {
// Like a phone's download manager: enough to hide latency, few enough to spare the server.
constexpr std::size_t kParallelDownloads = 4;
}  // namespace

DownloadJob::DownloadJob(std::vector<File> files, http::HttpClient& http)
    : http_(http), waiting_(files.begin(), files.end()) {
    // The queue copied `files` instead of moving from it, so the sizes are still here to add up.
    for (const auto& file : files) totalBytes_ += file.size;
    StartWaiting();
}

DownloadJob::~DownloadJob() { AbortRunning(); }

std::uint64_t DownloadJob::DownloadedBytes() const {
    std::uint64_t bytes = finishedBytes_;
    for (const auto& running : running_) bytes += running.transfer->DownloadedBytes();
    return bytes;
}

void DownloadJob::Advance() {
    std::erase_if(running_, [&](const Running& running) {
        const http::HttpTransfer& transfer = *running.transfer;
        if (!transfer.IsDone()) return false;
        if (transfer.Result() == http::HttpResult::Success) {
            // Keeps the byte count from dropping when the transfer leaves running_; bytes of a
            // failed one leave the count.
            finishedBytes_ += transfer.DownloadedBytes();
        } else if (firstError_.empty()) {
            firstError_ = running.url + ": " + transfer.Error();
        }
        return true;
    });
    // Refilling comes before the empty check; otherwise the job would succeed with files still
    // waiting whenever all running transfers end together.
    if (firstError_.empty()) StartWaiting();
    if (!running_.empty()) return;
    if (firstError_.empty()) {
        Succeed();
    } else {
        Fail(firstError_);
    }
}

void DownloadJob::StartWaiting() {
    while (running_.size() < kParallelDownloads && !waiting_.empty()) {
        const File file = std::move(waiting_.front());
        waiting_.pop_front();
        running_.push_back({file.url, http_.Send({.url = file.url, .downloadPath = file.target})});
    }
}

void DownloadJob::AbortRunning() {
    for (const auto& running : running_) running.transfer->Abort();
}

}  // namespace content
