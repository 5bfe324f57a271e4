/*
 * Gets the bytes from a file or a web transfer and hands them to the decoder, whose answer ends
 * the job. The transfer starts in the constructor and is aborted if the job is destroyed, while
 * Advance polls it.
 */
#include "platform/content/FetchJob.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace content {

FetchJob::FetchJob(Location from, std::uint64_t totalBytes, Decoder decode, http::HttpClient& http)
    : from_(std::move(from)), totalBytes_(totalBytes), decode_(std::move(decode)) {
    if (from_.source == Location::Source::Web) transfer_ = http.Send({.url = from_.address});
}

FetchJob::~FetchJob() {
    if (transfer_) transfer_->Abort();
}

void FetchJob::Advance() {
    // Only a web location sets transfer_, so null means a file, which is read whole and decoded
    // within this one call.
    if (!transfer_) {
        std::ifstream file(from_.address, std::ios::binary);
        if (!file) return Fail("Cannot read " + from_.address + ": " + std::strerror(errno));
        std::string bytes(std::istreambuf_iterator<char>(file), {});
        if (file.bad()) return Fail("Cannot read " + from_.address);
        Decode(std::move(bytes));
    } else if (transfer_->IsDone()) {
        if (transfer_->Result() == http::HttpResult::Success) {
            Decode(transfer_->Body());
        } else {
            Fail(from_.address + ": " + transfer_->Error());
        }
    }
}

void FetchJob::Decode(std::string bytes) {
    std::string error;
    auto result = decode_(std::move(bytes), error);
    // Null is the only sign of failure, so a decoder must return an object even for empty content.
    if (result) {
        Succeed(std::move(result));
    } else {
        Fail(std::move(error));
    }
}

}  // namespace content
