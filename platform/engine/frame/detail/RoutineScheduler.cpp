/*
 * Drives started routines: Start lists the run and calls Advance, which calls Step and hands the
 * returned Wait to Begin until one is not over yet. The run then stays parked until ResumeWaiting
 * or ResumeEndOfFrame finds its wait over, or until the routine it awaits reaches Finish. A run
 * leaves the Running state once, through Finish, Fail or Stop, and Release then gives back the
 * owner's count. Ended runs stay listed until Compact, which does nothing while iterating_ shows a
 * loop over the list.
 */
#include "platform/engine/frame/detail/RoutineScheduler.h"

#include <exception>

#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/RoutineSteps.h"
#include "platform/engine/scene/Component.h"

namespace engine::detail {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::shared_ptr<RoutineRun> RoutineScheduler::Refused() {
    std::shared_ptr<RoutineRun> run(new RoutineRun());
    run->status_ = Status::Stopped;
    return run;
}

std::shared_ptr<RoutineRun> RoutineScheduler::Start(Component* owner, std::unique_ptr<RoutineSteps> steps) {
    std::shared_ptr<RoutineRun> run(new RoutineRun());
    run->owner_ = owner;
    if (owner) ++owner->routineCount_;
    run->steps_ = std::move(steps);
    // Listed before the first step, so that StopOwnedBy and StopAll find the run if that step
    // stops its owner's routines.
    runs_.push_back(run);
    if (!run->steps_) {
        Finish(run);
    } else {
        Advance(run);
    }
    return run;
}

// Goes on while Begin returns true, so one call can run several steps, as when a routine awaits
// three finished operations in a row.
void RoutineScheduler::Advance(const std::shared_ptr<RoutineRun>& run) {
    while (run->status_ == Status::Running && !run->executing_) {
        Wait wait;
        run->executing_ = true;
        try {
            wait = run->steps_->Step();
        } catch (const std::exception& error) {
            run->executing_ = false;
            Fail(run, error.what());
            return;
        } catch (...) {
            run->executing_ = false;
            Fail(run, "Unknown exception in a routine");
            return;
        }
        run->executing_ = false;
        if (run->status_ != Status::Running) {
            // Stopped during its own step: its body goes now.
            run->steps_.reset();
            return;
        }
        if (!Begin(run, std::move(wait))) return;
    }
}

bool RoutineScheduler::Begin(const std::shared_ptr<RoutineRun>& run, Wait wait) {
    switch (wait.kind_) {
        case Wait::Kind::Done:
            Finish(run);
            return false;
        case Wait::Kind::NextFrame:
            run->wait_ = std::move(wait);
            // ResumeWaiting passes over a wait begun in its own frame: one begun in frame 7 is
            // looked at from frame 8 on.
            run->waitFrame_ = frame_;
            return false;
        case Wait::Kind::EndOfFrame:
            run->wait_ = std::move(wait);
            run->waitSerial_ = endOfFrameSteps_;
            return false;
        case Wait::Kind::Until: {
            if (!wait.condition_) return true;
            bool holds = false;
            try {
                holds = wait.condition_();
            } catch (const std::exception& error) {
                Fail(run, error.what());
                return false;
            } catch (...) {
                Fail(run, "Unknown exception in a routine's condition");
                return false;
            }
            if (run->status_ != Status::Running) return false;
            if (holds) return true;
            run->wait_ = std::move(wait);
            run->waitFrame_ = frame_;
            return false;
        }
        case Wait::Kind::Operation: {
            if (!wait.operation_) return true;
            // Another routine is not polled: this run joins its waiters, and Finish continues it.
            if (auto target = std::dynamic_pointer_cast<RoutineRun>(wait.operation_))
                return Await(run, target, false);
            if (wait.operation_->IsDone()) return true;
            run->wait_ = std::move(wait);
            run->waitFrame_ = frame_;
            return false;
        }
        case Wait::Kind::Nested: {
            if (!wait.nested_) return true;
            std::shared_ptr<RoutineRun> child = Start(run->owner_, std::move(wait.nested_));
            // The child's first step can stop this run before awaited_ points to the child, where
            // Stop would not reach it, so the child is stopped here.
            if (run->status_ != Status::Running) {
                Stop(*child);
                return false;
            }
            return Await(run, child, true);
        }
    }
    return false;
}

bool RoutineScheduler::Await(const std::shared_ptr<RoutineRun>& run,
                             const std::shared_ptr<RoutineRun>& target, bool owned) {
    if (target->IsDone()) return true;
    run->awaited_ = target;
    run->ownsAwaited_ = owned;
    // A stopped or failed routine never ends: the waiter stays until stopped.
    if (target->status_ == Status::Running) target->waiters_.push_back(run);
    return false;
}

// Called once per run, just after its status leaves Running, which keeps routineCount_ equal to
// the owner's running routines.
void RoutineScheduler::Release(RoutineRun& run) {
    if (run.owner_) --run.owner_->routineCount_;
    run.owner_ = nullptr;
    run.wait_ = Wait();
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineRun>& run) {
    run->status_ = Status::Finished;
    Release(*run);
    run->awaited_.reset();
    run->steps_.reset();
    auto waiters = std::move(run->waiters_);
    for (const auto& weak : waiters) {
        std::shared_ptr<RoutineRun> waiter = weak.lock();
        if (!waiter || waiter->status_ != Status::Running || waiter->awaited_ != run) continue;
        waiter->awaited_.reset();
        waiter->ownsAwaited_ = false;
        // A waiter that finishes here continues its own waiters in turn, so a chain of nested
        // routines can unwind in one call.
        Advance(waiter);
    }
}

void RoutineScheduler::Fail(const std::shared_ptr<RoutineRun>& run, const char* message) {
    Log::Error(message);
    // A step that stopped its own run and then threw is only logged: the run stays Stopped and is
    // not released twice.
    if (run->status_ == Status::Running) {
        run->status_ = Status::Failed;
        Release(*run);
        run->waiters_.clear();
    }
    if (!run->executing_) run->steps_.reset();
}

void RoutineScheduler::Stop(RoutineRun& run) {
    if (run.status_ != Status::Running) return;
    run.status_ = Status::Stopped;
    Release(run);
    std::shared_ptr<RoutineRun> awaited = std::move(run.awaited_);
    // A nested routine stops with its parent; a run that was merely awaited goes on.
    if (awaited && run.ownsAwaited_) Stop(*awaited);
    run.ownsAwaited_ = false;
    run.waiters_.clear();
    // A run stopped from within its own step keeps its body until Advance has control again, since
    // destroying it here would free code that is still executing.
    if (!run.executing_) run.steps_.reset();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    ++iterating_;
    for (std::size_t i = 0; i < runs_.size() && owner->routineCount_ > 0; ++i) {
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (run->status_ == Status::Running && run->owner_ == owner) Stop(*run);
    }
    --iterating_;
}

void RoutineScheduler::StopAll() {
    ++iterating_;
    for (int round = 0; round < 16 && runningCount() > 0; ++round) {
        // The size is read again each time, so runs started while a stopped body is destroyed are
        // stopped too.
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            std::shared_ptr<RoutineRun> run = runs_[i];
            Stop(*run);
        }
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::ResumeWaiting() {
    ++iterating_;
    // The count is fixed up front, so runs started during this pass are left for a later one; the
    // index and the copied pointer stay valid when runs_ grows.
    for (std::size_t i = 0, n = runs_.size(); i < n; ++i) {
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (run->status_ != Status::Running || run->executing_ || run->awaited_ || run->waitFrame_ >= frame_)
            continue;
        bool ready = false;
        switch (run->wait_.kind_) {
            case Wait::Kind::NextFrame:
                ready = true;
                break;
            case Wait::Kind::Until:
                try {
                    ready = !run->wait_.condition_ || run->wait_.condition_();
                } catch (const std::exception& error) {
                    Fail(run, error.what());
                } catch (...) {
                    Fail(run, "Unknown exception in a routine's condition");
                }
                break;
            case Wait::Kind::Operation:
                ready = !run->wait_.operation_ || run->wait_.operation_->IsDone();
                break;
            default:
                break;
        }
        if (ready && run->status_ == Status::Running) {
            run->wait_ = Wait();
            Advance(run);
        }
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the loop: with the counter at 4, an earlier wait holds 4 and resumes at 5; if
    // that routine waits for the end of the frame again, it holds 5 and stays until 6.
    ++endOfFrameSteps_;
    ++iterating_;
    for (std::size_t i = 0, n = runs_.size(); i < n; ++i) {
        std::shared_ptr<RoutineRun> run = runs_[i];
        if (run->status_ != Status::Running || run->executing_ || run->awaited_) continue;
        if (run->wait_.kind_ != Wait::Kind::EndOfFrame || run->waitSerial_ >= endOfFrameSteps_) continue;
        run->wait_ = Wait();
        Advance(run);
    }
    --iterating_;
    Compact();
}

std::size_t RoutineScheduler::runningCount() const noexcept {
    std::size_t count = 0;
    for (const auto& run : runs_) count += run->status_ == Status::Running ? 1 : 0;
    return count;
}

void RoutineScheduler::Compact() {
    if (iterating_ > 0) return;
    std::erase_if(runs_,
                  [](const std::shared_ptr<RoutineRun>& run) { return run->status_ != Status::Running; });
}

}  // namespace engine::detail
