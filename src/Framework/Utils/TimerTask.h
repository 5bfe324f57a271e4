#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Framework/Utils/TaskOwner.h"
#include "Framework/Utils/TimerAction.h"
#include "Framework/Utils/TimerTaskState.h"
#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

class Timer;

// One piece of delayed, repeated or per-frame work of the timer service,
// configured by chained calls:
//     Timer::Wait(0.5f, [this] { Show(); })->Tag("popup").Unique();
// A task steps each time `Duration` seconds have been counted (at every
// update when 0); after `Repeat` steps (-1: never) it completes and stops.
// Host actions run directly, inside the call that triggers them; the forms
// that take a Lua function run it in a new worker each time.
class TimerTask : public std::enable_shared_from_this<TimerTask> {
public:
    static constexpr const char* kLuaName = "OrvexGames.TimerTask";
    using Action = std::function<void()>;
    using TaskAction = std::function<void(TimerTask&)>;

    TimerTask(const TimerTask&) = delete;
    TimerTask& operator=(const TimerTask&) = delete;
    ~TimerTask();

    // RunCount / Repeat after each step of a finite task; 1 once completed.
    float Progress() const { return state_.progress; }

    // Completes the task now; does not stop it.
    TimerTask& OnComplete();
    TimerTask& DestroyOnStop(bool flag);
    // Logs an error when the task is endless, and keeps the action all the same.
    TimerTask& OnComplete(Action action);
    TimerTask& OnComplete(const lua::Ref& function);
    TimerTask& OnComplete(const lua::Ref& function, lua::Ref argument);
    template <class F, class A>
    requires std::invocable<F&, A&> TimerTask& OnComplete(F action, A argument) {
        SetAction(CompleteAction, [action = std::move(action), argument = std::move(argument)]() mutable {
            action(argument);
        });
        return *this;
    }

    // Runs one step now, whatever the time counted.
    TimerTask& OnStep();
    TimerTask& OnStep(Action action);
    TimerTask& OnStep(TaskAction action);
    // The worker gets the task itself.
    TimerTask& OnStep(const lua::Ref& function);
    TimerTask& OnStep(const lua::Ref& function, lua::Ref argument);
    template <class F, class A>
    requires std::invocable<F&, A&> TimerTask& OnStep(F action, A argument) {
        SetAction(state_.StepAction, [action = std::move(action), argument = std::move(argument)]() mutable {
            action(argument);
        });
        return *this;
    }

    // Called at every stop, also after the task lost its other actions.
    TimerTask& OnStop(Action action);
    TimerTask& OnStop(const lua::Ref& function);

    // Counts this frame's time and steps, completes and stops when due.
    void Update();
    void InvokeCompleteAction();
    // Back to a new task's values; keeps whether it is marked for removal and
    // whether it is destroyed on stop.
    void Reset();
    // Starts counting now (also a stopped task, from where it stopped).
    TimerTask& Start();
    void Stop();
    TimerTask& Pause();
    TimerTask& Unpause();
    // Counts real time from now on, untouched by the engine's time scale.
    TimerTask& IgnoreTimeScale();
    TimerTask& Tag(std::optional<std::string> name);
    TimerTask& Owner(TaskOwner newOwner);
    // Counts from the beginning again.
    TimerTask& Rewind();
    // Starting the task stops the running tasks with its tag.
    TimerTask& Unique();
    // Drops the step and completion actions; the timer drops the task once it
    // is not running.
    TimerTask& Destroy();
    // After each step with a step action, the next Duration is drawn from [a, b].
    TimerTask& RandomizeTime(float a, float b);

private:
    // Declared before the fields below, which name its parts.
    TimerTaskState& state_;

public:
    // What scripts see and may change (with tag and owner below). They live in
    // the task's state, where the timer's update finds them.
    float& Duration;
    int& Repeat;
    float& stepProgress;
    int& RunCount;
    bool& Running;
    bool& Paused;
    bool& IsUnique;
    std::optional<std::string> tag;
    TaskOwner owner;

private:
    friend class Timer;

    TimerTask();

    void InvokeStepAction() { state_.Step(); }
    // Completion followed by a stop.
    void Finish();
    // The empty task takes no actions, so nothing ever runs through it.
    void SetAction(TimerAction& field, Action action);

    bool listed = false;  // in the running list
    bool AutoStart = true;
    bool autoDestroyOnStop = true;
    TimerAction CompleteAction;
    TimerAction StopAction;
};

void DescribeLuaType(lua::Class<TimerTask>& type);

}  // namespace OrvexGames
