/*
 * Turns chained calls into the state that the timer's update walks. Setters store actions, tag,
 * owner and flags, Start() puts the task on the running list, and Finish() completes it and then
 * stops it. The counters and the step action live in a pooled TimerTaskState held from
 * construction to destruction, while the completion and stop actions stay in the task. Stopping or
 * destroying only sets flags and drops actions here; taking the task off the list is left to the
 * timer.
 */
#include "Framework/Utils/TimerTask.h"

#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Time.h"

namespace OrvexGames {

TimerTask::TimerTask()
    : state_(TimerTaskState::Take()),
      Duration(state_.Duration),
      Repeat(state_.Repeat),
      stepProgress(state_.stepProgress),
      RunCount(state_.RunCount),
      Running(state_.Running),
      Paused(state_.Paused),
      IsUnique(state_.IsUnique) {}

// The state goes to the next task that takes one, so a pointer to it kept past this point would
// show another task's values.
TimerTask::~TimerTask() { TimerTaskState::GiveBack(state_); }

void TimerTask::SetAction(TimerAction& field, Action action) {
    if (this == Timer::EMPTY_TASK.get()) return;
    field = std::move(action);
}

TimerTask& TimerTask::OnComplete() {
    InvokeCompleteAction();
    return *this;
}

TimerTask& TimerTask::DestroyOnStop(bool flag) {
    autoDestroyOnStop = flag;
    return *this;
}

TimerTask& TimerTask::OnComplete(Action action) {
    // Only the Repeat of this moment is checked; changing it later neither logs nor drops the
    // action.
    if (Repeat == -1)
        engine::Log::Error("Timer => OnComplete action will never execute! Did you mean OnStep() ?");
    SetAction(CompleteAction, std::move(action));
    return *this;
}

TimerTask& TimerTask::OnComplete(const lua::Ref& function) {
    return OnComplete(Action([function] { LuaMap::RunLuaCallbackInWorker(function); }));
}

TimerTask& TimerTask::OnComplete(const lua::Ref& function, lua::Ref argument) {
    return OnComplete(Action(
        [function, argument = std::move(argument)] { LuaMap::RunLuaCallbackInWorker(function, argument); }));
}

TimerTask& TimerTask::OnStep() {
    InvokeStepAction();
    return *this;
}

TimerTask& TimerTask::OnStep(Action action) {
    SetAction(state_.StepAction, std::move(action));
    return *this;
}

TimerTask& TimerTask::OnStep(TaskAction action) {
    // The raw pointer is enough because the action sits in this task's own state; a shared_ptr
    // here would make the task own itself and never be freed.
    SetAction(state_.StepAction, [this, action = std::move(action)] { action(*this); });
    return *this;
}

TimerTask& TimerTask::OnStep(const lua::Ref& function) {
    SetAction(state_.StepAction, [this, function] { LuaMap::RunLuaCallbackInWorker(function, shared_from_this()); });
    return *this;
}

TimerTask& TimerTask::OnStep(const lua::Ref& function, lua::Ref argument) {
    SetAction(state_.StepAction, [function, argument = std::move(argument)] {
        LuaMap::RunLuaCallbackInWorker(function, argument);
    });
    return *this;
}

TimerTask& TimerTask::OnStop(Action action) {
    SetAction(StopAction, std::move(action));
    return *this;
}

TimerTask& TimerTask::OnStop(const lua::Ref& function) {
    return OnStop(Action([function] { LuaMap::RunLuaCallbackInWorker(function); }));
}

void TimerTask::Update() {
    // With Duration 0.5, Repeat 2 and frames of 0.3 s, the second call steps (progress 0.5) and
    // the fourth steps again and finishes; the surplus 0.1 is dropped at each step. Running is not
    // checked here.
    if (state_.Advance(engine::Time::deltaTime(), Timer::RealTimeDelta)) Finish();
}

// Reaching or passing the count finishes a task: extra steps (OnStep(), a step
// action that failed after counting, a Repeat of 0) cannot make it endless.
// A completion action that fails still leaves the task stopped.
void TimerTask::Finish() {
    try {
        // Completion must come before the stop, because Stop() may drop CompleteAction.
        InvokeCompleteAction();
    } catch (...) {
        Stop();
        throw;
    }
    Stop();
}

void TimerTask::InvokeCompleteAction() {
    // Set before the action runs, so it sees a completed task, and a Start() inside it does not
    // return early as already running.
    state_.progress = 1;
    Running = false;
    if (CompleteAction) CompleteAction();
}

// The listed flag is left alone: the task may still be in the running list, and a later Start()
// would append it a second time.
void TimerTask::Reset() {
    state_.StepAction = nullptr;
    CompleteAction = nullptr;
    StopAction = nullptr;
    tag.reset();
    owner = {};
    Duration = 0;
    Repeat = -1;
    AutoStart = true;
    stepProgress = 0;
    state_.progress = 0;
    RunCount = 0;
    Running = false;
    Paused = false;
    IsUnique = false;
    state_.RandomizeTime(std::nullopt);
    state_.m_IgnoreTimeScale = false;
}

TimerTask& TimerTask::Start() {
    if (this == Timer::EMPTY_TASK.get()) return *this;
    // Cleared before the Running test, so Start() also resumes a running task that was paused.
    Paused = false;
    if (Running) return *this;
    if (IsUnique && tag && !tag->empty()) {
        // A finished task may still be listed; the one being started is
        // listed too while it waits.
        const std::shared_ptr<const Timer::TaskList> sameTag = Timer::FindAllByTag(tag);
        for (const auto& other : *sameTag) {
            // A waiting task with steps left is neither running nor finished, so it is passed
            // over, the one being started included.
            if (other->Running || other->state_.IsFinished()) other->Stop();
        }
    }
    // Set after the loop, or the task would match its own test and stop itself.
    Running = true;
    // A task restarted while still listed keeps its place; a second entry would advance it twice
    // per update.
    if (!listed) {
        listed = true;
        Timer::Append(shared_from_this());
    }
    return *this;
}

void TimerTask::Stop() {
    Running = false;
    // A task stopped while it waits for its start is not started.
    AutoStart = false;
    // A nested Stop() from this action does not call it again. Step and completion actions are
    // still in place here, but with autoDestroyOnStop they go right afterwards, even if the action
    // called Start().
    if (StopAction) StopAction();
    if (autoDestroyOnStop) {
        state_.StepAction = nullptr;
        CompleteAction = nullptr;
        state_.shouldDestroy = true;
    }
}

TimerTask& TimerTask::Pause() {
    Paused = true;
    return *this;
}

TimerTask& TimerTask::Unpause() {
    Paused = false;
    return *this;
}

TimerTask& TimerTask::IgnoreTimeScale() {
    state_.m_IgnoreTimeScale = true;
    return *this;
}

TimerTask& TimerTask::Tag(std::optional<std::string> name) {
    tag = std::move(name);
    return *this;
}

TimerTask& TimerTask::Owner(TaskOwner newOwner) {
    owner = std::move(newOwner);
    return *this;
}

TimerTask& TimerTask::Rewind() {
    // Progress() keeps its old value until the next step of a finite task.
    RunCount = 0;
    stepProgress = 0;
    return *this;
}

TimerTask& TimerTask::Unique() {
    // Read by Start() alone, and only with a non-empty tag, so both must be set before the task
    // starts.
    IsUnique = true;
    return *this;
}

TimerTask& TimerTask::Destroy() {
    state_.StepAction = nullptr;
    CompleteAction = nullptr;
    // Running is untouched: a running task goes on counting without these actions, and its stop
    // action is kept.
    state_.shouldDestroy = true;
    return *this;
}

TimerTask& TimerTask::RandomizeTime(float a, float b) {
    // None for (0, 0), as the engine's approximate comparison of vectors tells.
    if (a * a + b * b < 9.9999994e-11f) {
        state_.RandomizeTime(std::nullopt);
    } else {
        // The current Duration still applies to the next step: a 1 s task given (2, 3) first steps
        // after 1 s, then draws.
        state_.RandomizeTime(std::pair(a, b));
    }
    return *this;
}

}  // namespace OrvexGames
