#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"

#include <utility>

#include "Framework/Lua/Reactive/IStopTrackingNotify.h"

namespace Reactive {

void DependenciesTrackingManager::Invalidate(const std::shared_ptr<ValidateHandler>& handler) {
    if (handler->IsInList(&validateHandlers_)) return;
    validateHandlers_.Push(handler.get());
    handler->queued_ = handler;
}

void DependenciesTrackingManager::Invalidate(std::shared_ptr<ValidateHandler>&& handler) {
    if (handler->IsInList(&validateHandlers_)) return;
    validateHandlers_.Push(handler.get());
    ValidateHandler& queued = *handler;
    queued.queued_ = std::move(handler);
}

void DependenciesTrackingManager::CancelValidation(ValidateHandler& handler) {
    if (!handler.IsInList(&validateHandlers_)) return;
    validateHandlers_.Remove(&handler);
    // Released last: the queue's share may be the one that keeps the handler.
    std::shared_ptr<ValidateHandler> released = std::move(handler.queued_);
}

void DependenciesTrackingManager::StopTracking(const std::shared_ptr<ValidateHandler>& handler) {
    // A fresh generation rather than a reset, so a later run never revives a
    // record from before the stop.
    ++handler->Generation;
    CancelValidation(*handler);
    if (auto* notify = dynamic_cast<IStopTrackingNotify*>(handler.get())) notify->StopTracking();
}

void DependenciesTrackingManager::Validate() {
    ++validating_;
    struct Lower {
        int& validating;
        ~Lower() { --validating; }
    } lower{validating_};
    while (ValidateHandler* next = validateHandlers_.Pop()) {
        const std::shared_ptr<ValidateHandler> handler = std::move(next->queued_);
        ValidateInternal(handler);
    }
}

void DependenciesTrackingManager::ValidateInternal(const std::shared_ptr<ValidateHandler>& handler) {
    struct Restore {
        std::shared_ptr<ValidateHandler>& slot;
        std::shared_ptr<ValidateHandler> kept;
        ~Restore() { slot = std::move(kept); }
    } restore{CurrentlyTracking, std::exchange(CurrentlyTracking, handler)};
    ++handler->Generation;
    handler->Validate();
}

void DependenciesTrackingManager::Release() {
    while (ValidateHandler* next = validateHandlers_.Pop()) {
        std::shared_ptr<ValidateHandler> released = std::move(next->queued_);
    }
    CurrentlyTracking.reset();
}

}  // namespace Reactive
