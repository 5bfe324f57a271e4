#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/content/OperationStatus.h"

namespace content {

// The work behind one or more operations. It moves on only inside ContentSystem::Update and
// ends once, with a result (type-erased; the operation that asked knows its type) or an error.
class Job {
public:
    virtual ~Job() = default;

    // A job that has already failed, for requests that are wrong from the start.
    static std::shared_ptr<Job> Failed(std::string error);

    // Moves the work on; called at most once per Update while the job has not ended.
    virtual void Advance() {}
    virtual std::uint64_t TotalBytes() const { return 0; }
    virtual std::uint64_t DownloadedBytes() const { return 0; }

    bool HasEnded() const { return status_ != OperationStatus::None; }
    OperationStatus Status() const { return status_; }
    const std::string& Error() const { return error_; }
    const std::shared_ptr<const void>& Result() const { return result_; }

protected:
    void Succeed(std::shared_ptr<const void> result = {});
    void Fail(std::string error);

private:
    OperationStatus status_ = OperationStatus::None;
    std::string error_;
    std::shared_ptr<const void> result_;
};

}  // namespace content
