#include "Framework/Utils/Timer.h"

#include <exception>
#include <utility>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Utils/MonoProxy.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Time.h"

namespace OrvexGames {

namespace {
// Tasks hold script functions and owners.
const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::Timers, &Timer::Close);

// Logs the error being handled. An action's error stays with its task: the
// update goes on with the others.
void LogTaskError() {
    try {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    } catch (...) {
        engine::Log::Error("Unknown exception in a timer task");
    }
}
}  // namespace

const std::shared_ptr<TimerTask> Timer::EMPTY_TASK{new TimerTask()};
float Timer::RealTimeDelta = 0;
const std::shared_ptr<const Timer::TaskList> Timer::EMPTY_TASK_LIST = std::make_shared<const TaskList>();
Timer::TaskList Timer::timersTasks;
std::vector<TimerTaskState*> Timer::runningStates;
Timer::TaskList Timer::tasksWaitingToStart;
engine::Handle<Timer> Timer::sceneGraphInstance;
bool Timer::IsInitialized = false;
double Timer::lastRealTime = 0;

void Timer::Init() {
    if (IsInitialized) return;
    MonoProxy::Create(sceneGraphInstance);
    // Real time counts from here, so that the first update's delta is not
    // the whole time the application has been running.
    lastRealTime = engine::Time::realtimeSinceStartup();
    IsInitialized = true;
}

int Timer::ActiveTasksCount() { return static_cast<int>(timersTasks.size()); }

const Timer::TaskList& Timer::TimersTasks() { return timersTasks; }

std::shared_ptr<TimerTask> Timer::Create(float duration, int repeat) {
    Init();
    std::shared_ptr<TimerTask> task(new TimerTask());
    task->Duration = duration;
    task->Repeat = repeat;
    tasksWaitingToStart.push_back(task);
    return task;
}

std::shared_ptr<TimerTask> Timer::Wait(float duration) { return Create(duration, 1); }

std::shared_ptr<TimerTask> Timer::Wait(float duration, TimerTask::Action action) {
    std::shared_ptr<TimerTask> task = Create(duration, 1);
    task->OnComplete(std::move(action));
    return task;
}

std::shared_ptr<TimerTask> Timer::Wait(float duration, const lua::Ref& function) {
    std::shared_ptr<TimerTask> task = Create(duration, 1);
    task->OnComplete(function);
    return task;
}

std::shared_ptr<TimerTask> Timer::OnFrame(TimerTask::Action action) {
    std::shared_ptr<TimerTask> task = Create(0, -1);
    task->OnStep(std::move(action));
    return task;
}

std::shared_ptr<TimerTask> Timer::OnFrame(const lua::Ref& function) {
    std::shared_ptr<TimerTask> task = Create(0, -1);
    task->OnStep(TimerTask::Action([function] { LuaMap::RunLuaCallbackInWorker(function); }));
    return task;
}

std::shared_ptr<TimerTask> Timer::Stop(const std::optional<std::string>& tag) {
    std::shared_ptr<TimerTask> task = FindByTag(tag);
    task->Stop();
    return task;
}

void Timer::StopAllWithoutTag() { StopAllWithTag(std::nullopt); }

void Timer::StopAllWithTag(const std::optional<std::string>& tag) {
    for (const auto& task : Snapshot()) {
        if (task->tag == tag) task->Stop();
    }
}

void Timer::StopAll() {
    for (const auto& task : Snapshot()) task->Stop();
}

void Timer::StopOwnedBy(const TaskOwner& owner) {
    if (!owner) return;
    for (const auto& task : Snapshot()) {
        if (task->owner == owner) task->Stop();
    }
}

void Timer::CompleteByOwner(const TaskOwner& owner) {
    if (!owner) return;
    for (const auto& task : Snapshot()) {
        if (task->owner == owner) task->InvokeCompleteAction();
    }
}

std::shared_ptr<TimerTask> Timer::FindByOwner(const TaskOwner& owner) {
    for (const TaskList* list : {&timersTasks, &tasksWaitingToStart}) {
        for (const auto& task : *list) {
            if (task->owner == owner) return task;
        }
    }
    return EMPTY_TASK;
}

std::shared_ptr<TimerTask> Timer::FindByTag(const std::optional<std::string>& tag) {
    for (const TaskList* list : {&timersTasks, &tasksWaitingToStart}) {
        for (const auto& task : *list) {
            if (task->tag == tag) return task;
        }
    }
    return EMPTY_TASK;
}

std::shared_ptr<const Timer::TaskList> Timer::FindAllByTag(const std::optional<std::string>& tag) {
    TaskList found;
    for (const TaskList* list : {&timersTasks, &tasksWaitingToStart}) {
        for (const auto& task : *list) {
            if (task->tag == tag) found.push_back(task);
        }
    }
    if (found.empty()) return EMPTY_TASK_LIST;
    return std::make_shared<const TaskList>(std::move(found));
}

void Timer::Close() {
    for (const auto& task : timersTasks) task->listed = false;
    timersTasks.clear();
    runningStates.clear();
    tasksWaitingToStart.clear();
    EMPTY_TASK->Reset();
    sceneGraphInstance = {};
    IsInitialized = false;
    RealTimeDelta = 0;
    lastRealTime = 0;
}

void Timer::Update() {
    // A component replaced after Close() waits for its destruction.
    if (this != sceneGraphInstance.Get()) return;
    const double now = engine::Time::realtimeSinceStartup();
    RealTimeDelta = static_cast<float>(now - lastRealTime);
    lastRealTime = engine::Time::realtimeSinceStartup();
    StartWaitingTasks();
    AdvanceRunningTasks(engine::Time::deltaTime(), RealTimeDelta);
}

void Timer::Append(std::shared_ptr<TimerTask> task) {
    runningStates.push_back(&task->state_);
    timersTasks.push_back(std::move(task));
}

void Timer::StartWaitingTasks() {
    // By index, so that tasks created by the starts (a stop action run by the
    // unique-tag rule) are started too.
    for (std::size_t i = 0; i < tasksWaitingToStart.size(); ++i) {
        TimerTask& task = *tasksWaitingToStart[i];
        if (!task.Running && task.AutoStart && !task.state_.shouldDestroy) task.Start();
    }
    tasksWaitingToStart.clear();
}

void Timer::AdvanceRunningTasks(float scaledDelta, float realDelta) {
    // The walk covers the entries present when it begins, from last to first;
    // tasks started meanwhile are appended and wait for the next update.
    // Nothing leaves the list during the walk: it marks the tasks it is done
    // with, and one pass drops them afterwards, unless they were started again
    // meanwhile.
    bool marked = false;
    std::size_t i = runningStates.size();
    while (i > 0) {
        // One handler for the whole walk, not one per task, keeps the walk
        // tight; a failed step resumes it after its task.
        try {
            while (i > 0) {
                TimerTaskState& state = *runningStates[--i];
                if (state.Running && state.Advance(scaledDelta, realDelta)) [[unlikely]]
                    FinishRunningTask(i);
                marked |= MarkIfDone(state);
            }
        } catch (...) {
            LogTaskError();
            // The failed step has counted: a task whose steps have run out finishes.
            TimerTaskState& state = *runningStates[i];
            if (state.Running && state.IsFinished()) FinishRunningTask(i);
            marked |= MarkIfDone(state);
        }
    }
    if (marked) DropMarkedTasks();
}

void Timer::FinishRunningTask(std::size_t index) {
    try {
        timersTasks[index]->Finish();
    } catch (...) {
        LogTaskError();
    }
}

bool Timer::MarkIfDone(TimerTaskState& state) {
    if (state.Running || !state.shouldDestroy) return false;
    state.removalMarked = true;
    return true;
}

void Timer::DropMarkedTasks() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runningStates.size(); ++i) {
        if (std::exchange(runningStates[i]->removalMarked, false) && !runningStates[i]->Running) {
            timersTasks[i]->listed = false;
            timersTasks[i].reset();  // may free the task and its state: not read again
            continue;
        }
        if (kept != i) {
            runningStates[kept] = runningStates[i];
            timersTasks[kept] = std::move(timersTasks[i]);
        }
        ++kept;
    }
    runningStates.resize(kept);
    timersTasks.resize(kept);
}

Timer::TaskList Timer::Snapshot() {
    TaskList all;
    all.reserve(timersTasks.size() + tasksWaitingToStart.size());
    all.insert(all.end(), timersTasks.begin(), timersTasks.end());
    all.insert(all.end(), tasksWaitingToStart.begin(), tasksWaitingToStart.end());
    return all;
}

}  // namespace OrvexGames
