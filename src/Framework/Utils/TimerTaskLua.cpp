/*
 * Registers the properties and methods through which scripts read, change and chain a task.
 * Property writes go straight to the task, so the next update counts with them; writing Running
 * only flips the flag, without the listing that Start does or the stop action that Stop runs.
 * Chained calls return shared_from_this(), so the task must be owned by a shared_ptr. Update,
 * InvokeCompleteAction, Reset and Stop are bound directly, return nothing and so end a chain.
 */
#include "Framework/Utils/TimerTask.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

// Scripts configure tasks through the type "TimerTask"; every setter returns
// the task. A Lua function given here runs in a new worker each time the task
// calls it; an argument given as nil counts as left out, so OnStep() and
// OnComplete() without a function step and complete at once.
void DescribeLuaType(lua::Class<TimerTask>& type) {
    // The fields of the task's state are references, which have no member
    // pointers: each has its getter and setter.
    type.Property(
            "Duration", [](const TimerTask& task) { return task.Duration; },
            [](TimerTask& task, float value) { task.Duration = value; })
        .Property(
            "Repeat", [](const TimerTask& task) { return task.Repeat; },
            [](TimerTask& task, int value) { task.Repeat = value; })
        .Property(
            "stepProgress", [](const TimerTask& task) { return task.stepProgress; },
            [](TimerTask& task, float value) { task.stepProgress = value; })
        .Property(
            "RunCount", [](const TimerTask& task) { return task.RunCount; },
            [](TimerTask& task, int value) { task.RunCount = value; })
        .Property(
            "Running", [](const TimerTask& task) { return task.Running; },
            [](TimerTask& task, bool value) { task.Running = value; })
        .Property(
            "Paused", [](const TimerTask& task) { return task.Paused; },
            [](TimerTask& task, bool value) { task.Paused = value; })
        .Property(
            "IsUnique", [](const TimerTask& task) { return task.IsUnique; },
            [](TimerTask& task, bool value) { task.IsUnique = value; })
        .Property("tag", &TimerTask::tag)
        .Property(
            "owner", [](const TimerTask& task) { return task.owner.ToLua(); },
            [](TimerTask& task, lua::Ref owner) { task.owner = TaskOwner::FromLua(std::move(owner)); })
        .Property("Progress", [](const TimerTask& task) { return task.Progress(); })
        .Method("OnComplete",
                [](TimerTask& task, const lua::Ref& function, const lua::Ref& argument) {
                    // Tested first, so an argument passed with a nil function is ignored.
                    // Completing this way clears Running but does not call Stop(), so the stop
                    // action does not run.
                    if (function.IsNil()) return task.OnComplete().shared_from_this();
                    if (argument.IsNil()) return task.OnComplete(function).shared_from_this();
                    // The stored action keeps its own copy of the argument reference for each
                    // later call. All three returns must have the same type, since the lambda's
                    // return type is deduced from them.
                    return task.OnComplete(function, argument).shared_from_this();
                })
        .Method("DestroyOnStop",
                [](TimerTask& task, bool flag) { return task.DestroyOnStop(flag).shared_from_this(); })
        .Method("OnStep",
                [](TimerTask& task, const lua::Ref& function, const lua::Ref& argument) {
                    // With Repeat 3 and RunCount 1 this makes RunCount 2 and progress about 0.67.
                    // Reaching Repeat here does not finish the task; its next unpaused advance
                    // does, even before Duration has passed.
                    if (function.IsNil()) return task.OnStep().shared_from_this();
                    // Unlike OnComplete, this form hands the task itself to the worker, so a nil
                    // argument must not fall through to the form below, which would pass the nil
                    // instead.
                    if (argument.IsNil()) return task.OnStep(function).shared_from_this();
                    return task.OnStep(function, argument).shared_from_this();
                })
        .Method("OnStop", [](TimerTask& task,
                             const lua::Ref& function) { return task.OnStop(function).shared_from_this(); })
        .Method("Update", &TimerTask::Update)
        .Method("InvokeCompleteAction", &TimerTask::InvokeCompleteAction)
        .Method("Reset", &TimerTask::Reset)
        .Method("Start", [](TimerTask& task) { return task.Start().shared_from_this(); })
        .Method("Stop", &TimerTask::Stop)
        .Method("Pause", [](TimerTask& task) { return task.Pause().shared_from_this(); })
        .Method("Unpause", [](TimerTask& task) { return task.Unpause().shared_from_this(); })
        .Method("IgnoreTimeScale", [](TimerTask& task) { return task.IgnoreTimeScale().shared_from_this(); })
        .Method("Tag",
                [](TimerTask& task, std::optional<std::string> tag) {
                    // Only stores the name. Uniqueness is checked in Start(), so retagging a
                    // unique task that already runs stops no other task.
                    return task.Tag(std::move(tag)).shared_from_this();
                })
        .Method("Owner",
                [](TimerTask& task, lua::Ref owner) {
                    // The same conversion serves the owner lookups of the Timer type, so an owner
                    // set here is compared in the form those calls use.
                    return task.Owner(TaskOwner::FromLua(std::move(owner))).shared_from_this();
                })
        .Method("Rewind", [](TimerTask& task) { return task.Rewind().shared_from_this(); })
        .Method("Unique", [](TimerTask& task) { return task.Unique().shared_from_this(); })
        .Method("Destroy", [](TimerTask& task) { return task.Destroy().shared_from_this(); })
        .Method("RandomizeTime", [](TimerTask& task, float a, float b) {
            // Passing 0, 0 ends the draws and leaves the last Duration in force: after a draw of
            // 2.4, the task keeps stepping every 2.4 seconds.
            return task.RandomizeTime(a, b).shared_from_this();
        });
}

}  // namespace OrvexGames
