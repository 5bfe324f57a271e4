/*
 * Gives the caller's view of a job: byte counts are read live from it, while status and error are
 * copied once, in Complete. After Release the counts read 0 and the result is null.
 */
#include "platform/content/Operation.h"

#include <algorithm>
#include <utility>

#include "platform/content/Job.h"

namespace content {

Operation::Operation(std::shared_ptr<Job> job) : job_(std::move(job)) {}

std::uint64_t Operation::TotalBytes() const { return job_ ? job_->TotalBytes() : 0; }

std::uint64_t Operation::DownloadedBytes() const { return job_ ? job_->DownloadedBytes() : 0; }

float Operation::PercentComplete() const {
    const std::uint64_t total = TotalBytes();
    // With nothing to download the share would be 0/0, so the state of the operation decides.
    if (total == 0) return IsDone() ? 1.0f : 0.0f;
    return std::min(1.0f, static_cast<float>(DownloadedBytes()) / static_cast<float>(total));
}

void Operation::OnCompleted(Callback callback) {
    if (!IsValid()) return;
    if (IsDone()) {
        callback(*this);
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

void Operation::Release() {
    job_.reset();
    callbacks_.clear();
}

const void* Operation::ResultData() const {
    return job_ && status_ == OperationStatus::Succeeded ? job_->Result().get() : nullptr;
}

void Operation::Complete() {
    status_ = job_->Status();
    error_ = job_->Error();
    // The list is moved out first, so a callback that calls Release does not clear the vector
    // being walked.
    for (const auto& callback : std::exchange(callbacks_, {})) callback(*this);
}

}  // namespace content
