/*
 * Forwards each question a progress tracker asks to one shared content operation, which it helps
 * keep alive and sees through a const pointer. Nothing is cached here, so each answer is the
 * operation's own at that moment. The pointer must not be null, because every query dereferences
 * it.
 */
#pragma once

#include <memory>

#include "Framework/Utils/TrackedOperation.h"
#include "platform/content/Operation.h"

namespace OrvexGames {

// A content-system operation as the loading-progress tracker follows it.
class TrackedContentOperation final : public TrackedOperation {
public:
    explicit TrackedContentOperation(std::shared_ptr<const content::Operation> operation)
        : operation_(std::move(operation)) {}

    bool IsValid() const override { return operation_->IsValid(); }
    bool IsFailed() const override { return operation_->Status() == content::OperationStatus::Failed; }
    bool IsDone() const override { return operation_->IsDone(); }
    std::int64_t TotalBytes() const override { return static_cast<std::int64_t>(operation_->TotalBytes()); }
    std::int64_t DownloadedBytes() const override {
        return static_cast<std::int64_t>(operation_->DownloadedBytes());
    }

private:
    std::shared_ptr<const content::Operation> operation_;
};

}  // namespace OrvexGames
