#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Framework/Lua/Reactive/DoubleLinkList.h"
#include "Framework/Lua/Reactive/ValidateHandler.h"

namespace Reactive {

// Knows which handler is running, queues the handlers whose values changed
// and runs the queue in the validation pass, first in, first out.
class DependenciesTrackingManager {
public:
    // A handler queued again after this many runs in one pass waits for the
    // next: one that writes a new value into what it reads queues itself on
    // every run, and the pass, and so the frame, would never end.
    static constexpr int kMaxRunsPerPass = 100;

    DependenciesTrackingManager() = default;
    DependenciesTrackingManager(const DependenciesTrackingManager&) = delete;
    DependenciesTrackingManager& operator=(const DependenciesTrackingManager&) = delete;

    // Queues the handler unless it is queued already.
    void Invalidate(const std::shared_ptr<ValidateHandler>& handler);
    // The same, taking over the caller's share of the handler for the queue:
    // what a write does for each of its readers.
    void Invalidate(std::shared_ptr<ValidateHandler>&& handler) {
        if (handler->IsInList()) return;
        QueueFor(*handler).Push(handler.get());
        ValidateHandler& queued = *handler;
        queued.queued_ = std::move(handler);
    }
    // Takes the handler out of the queue when it is there.
    void CancelValidation(ValidateHandler& handler);
    // Disarms the handler for good: no record made before the stop queues it again.
    void StopTracking(const std::shared_ptr<ValidateHandler>& handler);

    // The validation pass: runs the queued handlers, those queued meanwhile
    // included, until the queue is empty. An error of a handler ends the pass
    // and leaves the rest of the queue for the next one; so does the pass with
    // a handler queued again after kMaxRunsPerPass runs, and logs its error.
    void Validate();
    // Runs one handler with its reads recorded for it.
    void ValidateInternal(const std::shared_ptr<ValidateHandler>& handler);
    // Lets go of every queued handler and of the one tracking now.
    void Release();

    bool ValidationsPending() const { return validateHandlers_.Count() > 0; }
    bool Validating() const { return validating_ > 0; }

    // The handler whose reads are recorded now; none outside handlers.
    std::shared_ptr<ValidateHandler> CurrentlyTracking;

private:
    // The queue a handler to be queued joins: the validation queue, or the
    // handlers waiting for the next pass when it has run its most in this one.
    DoubleLinkList<ValidateHandler>& QueueFor(const ValidateHandler& handler) {
        if (handler.runsInPass_ < kMaxRunsPerPass || handler.pass_ != passes_ || validating_ == 0) [[likely]] {
            return validateHandlers_;
        }
        return WaitForNextPass();
    }
    // Logs that a handler has run its most in this pass; the queue it joins.
    DoubleLinkList<ValidateHandler>& WaitForNextPass();
    // The handlers waiting for the next pass go back into the validation queue.
    void RequeueWaiting();

    DoubleLinkList<ValidateHandler> validateHandlers_;
    DoubleLinkList<ValidateHandler> waitingForNextPass_;
    std::uint64_t passes_ = 0;
    int validating_ = 0;
};

}  // namespace Reactive
