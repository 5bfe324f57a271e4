#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Utils/TaskOwner.h"
#include "Framework/Utils/TimerTask.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// The timer service: delayed, repeated and per-frame work on the main thread,
// for the system and for scripts. Its state is process-wide; its per-frame
// work runs in this component, which the first task puts on the hidden host
// object (MonoProxy).
//
// Each update first starts the tasks created since the last one (and those
// created meanwhile), then advances the running tasks from last to first and
// drops those that stopped for good. An action's error is logged and stays
// with its task: the others advance all the same.
class Timer final : public engine::Component {
public:
    static constexpr const char* kLuaName = "OrvexGames.Timer";
    using TaskList = std::vector<std::shared_ptr<TimerTask>>;

    // What lookups that find nothing return. It is in no list, and starting it
    // or giving it actions does nothing, so nothing ever runs through it.
    static const std::shared_ptr<TimerTask> EMPTY_TASK;
    // Real seconds between the last two updates.
    static float RealTimeDelta;

    // Sets the service up, once: the host component, and the real-time clock
    // from now on.
    static void Init();
    // Running-list entries, stopped ones not yet dropped included.
    static int ActiveTasksCount();
    static const TaskList& TimersTasks();

    // A new task, started by the next update.
    static std::shared_ptr<TimerTask> Create(float duration, int repeat);
    static std::shared_ptr<TimerTask> Wait(float duration);
    static std::shared_ptr<TimerTask> Wait(float duration, TimerTask::Action action);
    static std::shared_ptr<TimerTask> Wait(float duration, const lua::Ref& function);
    // A task that steps at every update.
    static std::shared_ptr<TimerTask> OnFrame(TimerTask::Action action);
    static std::shared_ptr<TimerTask> OnFrame(const lua::Ref& function);

    // Stops the first task with the tag, else the empty task, and returns it.
    static std::shared_ptr<TimerTask> Stop(const std::optional<std::string>& tag);
    // Stops the tasks without tag; an empty tag is a tag.
    static void StopAllWithoutTag();
    static void StopAllWithTag(const std::optional<std::string>& tag);
    static void StopAll();
    // Without an owner these do nothing.
    static void StopOwnedBy(const TaskOwner& owner);
    // Completes without stopping.
    static void CompleteByOwner(const TaskOwner& owner);
    // Running tasks first, then those waiting to start; the empty task when
    // none matches. Without an owner: the first task without one.
    static std::shared_ptr<TimerTask> FindByOwner(const TaskOwner& owner);
    static std::shared_ptr<TimerTask> FindByTag(const std::optional<std::string>& tag);
    // A new list, or the one shared empty list when none matches.
    static std::shared_ptr<const TaskList> FindAllByTag(const std::optional<std::string>& tag);

    // Drops every task and forgets the host component, for a host that starts
    // again (and for tests); the next task sets the service up anew in the
    // live engine. Not from inside the timer update.
    static void Close();

    void Update() override;

private:
    friend class TimerTask;

    // Puts a task at the end of the running list.
    static void Append(std::shared_ptr<TimerTask> task);
    static void StartWaitingTasks();
    static void AdvanceRunningTasks(float scaledDelta, float realDelta);
    // Completion and stop of the running list's entry, its errors logged.
    static void FinishRunningTask(std::size_t index);
    // Marks a stopped task that is done with for removal; true when marked.
    static bool MarkIfDone(TimerTaskState& state);
    // Takes the tasks the walk marked out of the running list, unless they
    // were started again meanwhile.
    static void DropMarkedTasks();
    // Both lists, running first, for walks that call out to actions: tasks
    // created or stopped meanwhile cannot disturb them.
    static TaskList Snapshot();

    static const std::shared_ptr<const TaskList> EMPTY_TASK_LIST;
    static TaskList timersTasks;  // the running list, in start order
    // The states of the running list's tasks, entry for entry: what the update
    // walks, without a visit to each task object.
    static std::vector<TimerTaskState*> runningStates;
    static TaskList tasksWaitingToStart;
    static engine::Handle<Timer> sceneGraphInstance;
    static bool IsInitialized;
    static double lastRealTime;  // real time at the last update
};

void DescribeLuaType(lua::Class<Timer>& type);

}  // namespace OrvexGames
