#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Utils/TrackedOperation.h"
#include "platform/content/Operation.h"

namespace OrvexGames {

// A content-system operation that the shell starts again until an attempt
// succeeds, as the loading-progress tracker follows it: one operation for all
// the attempts, never failed, done with the attempt that succeeds. Its bytes
// are the furthest the attempts got, so starting again is not progress.
class RetriedContentOperation final : public TrackedOperation {
public:
    explicit RetriedContentOperation(std::shared_ptr<const content::Operation> firstAttempt);

    // The attempt that runs now, the previous one having failed.
    void Follow(std::shared_ptr<const content::Operation> attempt);

    bool IsValid() const override { return true; }
    bool IsFailed() const override { return false; }
    bool IsDone() const override { return attempt_->Status() == content::OperationStatus::Succeeded; }
    // What the first attempt had to download.
    std::int64_t TotalBytes() const override { return totalBytes_; }
    std::int64_t DownloadedBytes() const override;

private:
    // Of the total: what the attempt no longer had to download, and what it got.
    std::int64_t BytesDone(const content::Operation& attempt) const;

    std::shared_ptr<const content::Operation> attempt_;
    std::int64_t totalBytes_;
    std::int64_t furthestBytes_ = 0;
};

}  // namespace OrvexGames
