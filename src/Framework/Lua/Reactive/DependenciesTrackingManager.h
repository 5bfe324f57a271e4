#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Lua/Reactive/DoubleLinkList.h"
#include "Framework/Lua/Reactive/ValidateHandler.h"

namespace Reactive {

// Knows which handler is running, queues the handlers whose values changed
// and runs the queue in the validation pass, first in, first out.
class DependenciesTrackingManager {
public:
    // A handler queued again after this many runs in one pass, as one that
    // writes a new value into what it reads is on every run, waits for the
    // next pass, so that the pass, and the frame, ends.
    static constexpr int kMaxRunsPerPass = 100;

    DependenciesTrackingManager() = default;
    DependenciesTrackingManager(const DependenciesTrackingManager&) = delete;
    DependenciesTrackingManager& operator=(const DependenciesTrackingManager&) = delete;

    // Queues the handler unless it is queued already.
    void Invalidate(const std::shared_ptr<ValidateHandler>& handler);
    // The same, taking over the caller's share of the handler for the queue.
    void Invalidate(std::shared_ptr<ValidateHandler>&& handler);
    // Takes the handler out of the queue when it is there.
    void CancelValidation(ValidateHandler& handler);
    // Disarms the handler for good: no record made before the stop queues it again.
    void StopTracking(const std::shared_ptr<ValidateHandler>& handler);

    // The validation pass: runs the queued handlers, those queued meanwhile
    // included, until the queue is empty. An error of a handler ends the pass
    // and leaves the rest of the queue for the next one, as it leaves the
    // handlers that have run their most.
    void Validate();
    // Runs one handler with its reads recorded for it.
    void ValidateInternal(const std::shared_ptr<ValidateHandler>& handler);

    bool ValidationsPending() const { return validateHandlers_.Count() > 0; }
    bool Validating() const { return validating_ > 0; }

    // The handler whose reads are recorded now; none outside handlers.
    std::shared_ptr<ValidateHandler> CurrentlyTracking;

private:
    // The queue a handler to be queued joins: the validation queue, or the
    // handlers waiting for the next pass when it has run its most in this one.
    DoubleLinkList<ValidateHandler>& QueueFor(const ValidateHandler& handler);
    // The handlers waiting for the next pass go back into the validation queue.
    void RequeueWaiting();

    DoubleLinkList<ValidateHandler> validateHandlers_;
    DoubleLinkList<ValidateHandler> waitingForNextPass_;
    std::uint64_t passes_ = 0;
    int validating_ = 0;
};

}  // namespace Reactive
