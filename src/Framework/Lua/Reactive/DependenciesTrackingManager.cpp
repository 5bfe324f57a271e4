#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"

#include <optional>
#include <string>
#include <utility>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/IStopTrackingNotify.h"
#include "platform/lua/Errors.h"

namespace Reactive {

using OrvexGames::LuaMap;

namespace {

// Runs the handler with `tracking` (the manager's CurrentlyTracking) set to it,
// and puts back what was there however the run ends.
inline void RunTracked(std::shared_ptr<ValidateHandler>& tracking, const std::shared_ptr<ValidateHandler>& handler) {
    struct Restore {
        std::shared_ptr<ValidateHandler>& slot;
        std::shared_ptr<ValidateHandler> kept;
        ~Restore() { slot = std::move(kept); }
    } restore{tracking, std::exchange(tracking, handler)};
    ++handler->Generation;
    handler->Validate();
}

}  // namespace

void DependenciesTrackingManager::Invalidate(const std::shared_ptr<ValidateHandler>& handler) {
    if (handler->IsInList()) return;
    QueueFor(*handler).Push(handler.get());
    handler->queued_ = handler;
}

DoubleLinkList<ValidateHandler>& DependenciesTrackingManager::WaitForNextPass() {
    // Named by the call stack of what queues it: its own write, when it keeps queueing itself.
    std::optional<lua::CallStack> stack;
    if (lua_State* L = LuaMap::Thread()) stack = lua::CaptureStack(L, 0);
    LuaMap::OutputError(LuaMap::CallStackToHumanReadableString(
        "Reactive handler queued again after " + std::to_string(kMaxRunsPerPass) +
            " runs in one validation pass; it runs in the next pass",
        stack));
    return waitingForNextPass_;
}

void DependenciesTrackingManager::CancelValidation(ValidateHandler& handler) {
    if (handler.IsInList(&validateHandlers_)) {
        validateHandlers_.Remove(&handler);
    } else if (handler.IsInList(&waitingForNextPass_)) {
        waitingForNextPass_.Remove(&handler);
    } else {
        return;
    }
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
    ++passes_;
    struct End {
        DependenciesTrackingManager& manager;
        ~End() {
            manager.RequeueWaiting();
            --manager.validating_;
        }
    } end{*this};
    // One message handler for every Lua call of the pass.
    const lua::KeptMessageHandler messageHandler(LuaMap::Thread());
    while (ValidateHandler* next = validateHandlers_.Pop()) {
        if (next->pass_ != passes_) {
            next->pass_ = passes_;
            next->runsInPass_ = 0;
        }
        ++next->runsInPass_;
        const std::shared_ptr<ValidateHandler> handler = std::move(next->queued_);
        RunTracked(CurrentlyTracking, handler);
    }
}

void DependenciesTrackingManager::RequeueWaiting() {
    while (ValidateHandler* waiting = waitingForNextPass_.Pop()) validateHandlers_.Push(waiting);
}

void DependenciesTrackingManager::ValidateInternal(const std::shared_ptr<ValidateHandler>& handler) {
    RunTracked(CurrentlyTracking, handler);
}

void DependenciesTrackingManager::Release() {
    while (ValidateHandler* next = validateHandlers_.Pop()) {
        std::shared_ptr<ValidateHandler> released = std::move(next->queued_);
    }
    CurrentlyTracking.reset();
}

}  // namespace Reactive
