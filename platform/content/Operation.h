#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/OperationStatus.h"
#include "platform/engine/frame/Awaitable.h"

namespace content {

class Job;

// An asynchronous request to the content system, as its caller holds it. It ends in a
// ContentSystem::Update after the call that started it, unless its result was already
// held, and then it has ended before that call returned. Failures end it Failed with an
// error text. Holding it keeps its result (a loaded asset or catalog) alive; Release, or
// dropping the last reference, gives the result up.
class Operation : public engine::Awaitable {
public:
    using Callback = std::function<void(Operation&)>;

    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    // False once released.
    bool IsValid() const { return job_ != nullptr; }
    OperationStatus Status() const { return status_; }
    bool IsDone() const override { return status_ != OperationStatus::None; }
    const std::string& Error() const { return error_; }
    // Bytes to download, known when the operation starts, and those downloaded so far.
    std::uint64_t TotalBytes() const;
    std::uint64_t DownloadedBytes() const;
    // 0 to 1: the downloaded share of the total, or whether it is done when nothing downloads.
    float PercentComplete() const;

    // Called once, from Update, when the operation ends; at once when it has already ended.
    // A released operation calls nothing.
    void OnCompleted(Callback callback);
    // Gives up the operation and its result; a running one stops.
    void Release();

protected:
    explicit Operation(std::shared_ptr<Job> job);
    // The job's result once the operation has succeeded and while it is held.
    const void* ResultData() const;

private:
    friend class ContentSystem;
    // Takes the ended job's outcome and calls the callbacks.
    void Complete();

    std::shared_ptr<Job> job_;
    OperationStatus status_ = OperationStatus::None;
    std::string error_;
    std::vector<Callback> callbacks_;
};

}  // namespace content
