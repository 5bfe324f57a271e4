/*
 * Keeps reported progress from falling back when a failed download is replaced by a new attempt.
 */
#include "Framework/Utils/RetriedContentOperation.h"

#include <algorithm>
#include <utility>

namespace OrvexGames {

// Reads attempt_, not the moved-from parameter; attempt_ must stay declared before totalBytes_.
RetriedContentOperation::RetriedContentOperation(std::shared_ptr<const content::Operation> firstAttempt)
    : attempt_(std::move(firstAttempt)), totalBytes_(static_cast<std::int64_t>(attempt_->TotalBytes())) {}

void RetriedContentOperation::Follow(std::shared_ptr<const content::Operation> attempt) {
    furthestBytes_ = DownloadedBytes();
    attempt_ = std::move(attempt);
}

std::int64_t RetriedContentOperation::DownloadedBytes() const {
    // With 100 in total and 60 reached, a retry needing 70 starts at 30, yet 60 is reported.
    return std::max(furthestBytes_, BytesDone(*attempt_));
}

std::int64_t RetriedContentOperation::BytesDone(const content::Operation& attempt) const {
    // Downloads that an earlier attempt finished are cached: a new attempt leaves them out.
    return totalBytes_ - static_cast<std::int64_t>(attempt.TotalBytes()) +
           static_cast<std::int64_t>(attempt.DownloadedBytes());
}

}  // namespace OrvexGames
