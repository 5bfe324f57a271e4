/*
 * Runs a chain of linked steps. Start enters the first step, each step that ends enters the next,
 * and the last one calls Complete, which recycles the chain. Results collect as steps succeed, and
 * the run number lets callbacks left from an earlier run be told apart and ignored. Set the owner
 * before adding waits, and the handlers before Start.
 */
#include "Framework/Utils/ControlFlow.h"

#include <utility>
#include <vector>

#include "Framework/Pool/TypePool.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Time.h"

namespace OrvexGames {

std::shared_ptr<ControlFlow> ControlFlow::Create() { return TypePool::Get<ControlFlow>(); }

void ControlFlow::StopByOwner(const TaskOwner& owner) { Timer::StopOwnedBy(owner); }

ControlFlow& ControlFlow::Owner(TaskOwner newOwner) {
    owner = std::move(newOwner);
    return *this;
}

ControlFlow& ControlFlow::Add(std::function<void(ControlFlowStep<std::any>&)> callback) {
    return Add<std::any>(std::move(callback));
}

ControlFlow& ControlFlow::WaitAFrame() {
    // Read when the step runs, not when the chain is built.
    return AddWait([] { return engine::Time::deltaTime(); });
}

ControlFlow& ControlFlow::Wait(float time) {
    return AddWait([time] { return time; });
}

ControlFlow& ControlFlow::AddWait(std::function<float()> time) {
    // The key is taken now: an owner set later does not own this step's timers.
    const TaskOwner key = owner ? owner : TaskOwner(this);
    // The bare this holds because the step's Run locks the chain before calling this.
    return Add([this, key, time = std::move(time)](ControlFlowStep<std::any>& step) {
        std::weak_ptr<ControlFlowStep<std::any>> waiting = step.weak_from_this();
        // The timer refers to the step weakly, but next holds the run, which keeps the chain alive
        // until the step ends. As next belongs to this run, a timer left over from before a
        // restart has no effect.
        std::shared_ptr<TimerTask> task = Timer::Wait(time(), [waiting, next = step.success] {
            if (const auto stepNow = waiting.lock()) next(stepNow->result);
        });
        std::erase_if(waits_, [](const auto& wait) { return wait.expired(); });
        waits_.push_back(task);
        task->Owner(key).Start();
    });
}

void ControlFlow::Append(std::shared_ptr<IControlFlowStep> step) {
    if (lastItem != nullptr) {
        // SetNext also sets the link back, through which the new step reads its input.
        lastItem->SetNext(step);
    } else {
        firstItem = step;
    }
    lastItem = std::move(step);
}

void ControlFlow::AddResult(std::any result) {
    if (!results) results.emplace();
    // Only steps that succeed record a result, so positions count successes, not steps: if the
    // second of three fails and the chain continues, the third's result is at 1.
    results->push_back(std::move(result));
}

std::any ControlFlow::GetResult(int stepIndex) const {
    if (!results || stepIndex < 0 || stepIndex >= static_cast<int>(results->size())) return {};
    return (*results)[static_cast<std::size_t>(stepIndex)];
}

void ControlFlow::Complete() {
    const std::shared_ptr<ControlFlow> self = shared_from_this();
    // The handler runs before recycling, while the results can still be read.
    if (OnCompleteCallback) OnCompleteCallback(*this);
    TypePool::Recycle(self);
}

void ControlFlow::Break(const std::optional<std::string>& reason) {
    const std::shared_ptr<ControlFlow> self = shared_from_this();
    if (explain) explain(reason && !reason->empty() ? *reason : "No particular reason");
    TypePool::Recycle(self);
}

void ControlFlow::Restart() {
    results.reset();
    StopWaits();
    // The number must change before the first step runs: that run notes the new number, and
    // callbacks of older runs no longer match.
    ++runNumber_;
    if (firstItem != nullptr) firstItem->MoveNext();
}

ControlFlow& ControlFlow::ContinueOnError() {
    continueOnError = true;
    return *this;
}

ControlFlow& ControlFlow::OnBreak(TextHandler handler) {
    explain = std::move(handler);
    return *this;
}

ControlFlow& ControlFlow::OnError(TextHandler handler) {
    OnErrorCallback = std::move(handler);
    return *this;
}

void ControlFlow::Start(CompleteHandler result) {
    OnCompleteCallback = std::move(result);
    Start();
}

void ControlFlow::Start() {
    // A chain without steps does nothing here, and its completion handler is not called.
    if (firstItem != nullptr) firstItem->MoveNext();
}

void ControlFlow::Reset() {
    // Must come before the owner is cleared below. StopWaits is needed as well, since a wait added
    // before the owner was set runs under the chain's own key.
    StopByOwner(owner);
    StopWaits();
    ++runNumber_;
    owner = {};
    lastItem.reset();
    firstItem.reset();
    OnCompleteCallback = nullptr;
    OnErrorCallback = nullptr;
    explain = nullptr;
    results.reset();
    continueOnError = false;
}

void ControlFlow::StopWaits() {
    // The list is swapped out first, so it is already empty while the tasks are being stopped.
    // Tasks that are gone are passed over.
    for (const auto& wait : std::exchange(waits_, {})) {
        if (const auto task = wait.lock()) task->Stop();
    }
}

}  // namespace OrvexGames
