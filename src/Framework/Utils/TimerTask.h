#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Utils/TaskOwner.h"
#include "platform/engine/frame/Random.h"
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

    // RunCount / Repeat after each step of a finite task; 1 once completed.
    float Progress() const { return progress; }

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
        SetAction(StepAction, [action = std::move(action), argument = std::move(argument)]() mutable {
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

    // What scripts see and may change (with tag and owner below).
    float Duration = 0;
    int Repeat = -1;
    float stepProgress = 0;
    int RunCount = 0;
    bool Running = false;
    bool Paused = false;
    bool IsUnique = false;

private:
    friend class Timer;

    // An action of the task. One that is replaced or cleared stays where it
    // is until the end of the timer's next update, so that an action may stop,
    // destroy or re-arm its own task while it runs.
    class ActionField {
      public:
        ActionField& operator=(Action action);
        explicit operator bool() const noexcept { return action_ != nullptr; }
        void operator()() const { (*action_)(); }
        // Frees the replaced and cleared actions; only where no action runs.
        static void DropRetired();

      private:
        std::unique_ptr<Action> action_;  // never empty
        static std::vector<std::unique_ptr<Action>> retired;
    };

    TimerTask() = default;

    // The per-update advance by the frame times given. Inline, like the step:
    // the timer runs them for thousands of tasks per update.
    void Advance(float scaledDelta, float realDelta) {
        if (Paused) return;
        stepProgress += m_IgnoreTimeScale ? realDelta : scaledDelta;
        if (stepProgress >= Duration || Duration == 0) InvokeStepAction();
        if (IsFinished()) Finish();
    }
    void InvokeStepAction() {
        stepProgress = 0;
        ++RunCount;
        if (Repeat != -1) progress = static_cast<float>(RunCount) / static_cast<float>(Repeat);
        if (!StepAction) return;
        StepAction();
        if (randomizeTime) Duration = engine::Random::Range(randomizeTime->first, randomizeTime->second);
    }
    // Completion followed by a stop.
    void Finish();
    // A finite task that has run all its steps (or more, through OnStep()).
    bool IsFinished() const { return Repeat != -1 && RunCount >= Repeat; }
    // The empty task takes no actions, so nothing ever runs through it.
    void SetAction(ActionField& field, Action action);

    // The update walks thousands of tasks: what it touches comes first.
    bool m_IgnoreTimeScale = false;
    bool shouldDestroy = false;
    bool removalMarked = false;  // the update walk is done with it
    bool listed = false;         // in the running list
    bool AutoStart = true;
    bool autoDestroyOnStop = true;
    float progress = 0;
    // None for (0, 0), as the engine's approximate comparison of vectors tells.
    std::optional<std::pair<float, float>> randomizeTime;
    ActionField StepAction;

public:
    std::optional<std::string> tag;
    TaskOwner owner;

private:
    ActionField CompleteAction;
    ActionField StopAction;
};

void DescribeLuaType(lua::Class<TimerTask>& type);

}  // namespace OrvexGames
