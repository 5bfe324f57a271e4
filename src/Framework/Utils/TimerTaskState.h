#pragma once

#include <optional>
#include <utility>

#include "Framework/Utils/TimerAction.h"

namespace OrvexGames {

// What the timer's update reads and writes of a task at every frame, the step
// action included. States are handed out from large blocks, so tasks made one
// after another lie side by side and the update walks them almost like an
// array, instead of visiting each task object and then its action elsewhere
// on the heap. A state never moves: the task names its fields by reference.
// One cache line each: what only some tasks use (the random range) is kept
// aside.
struct alignas(64) TimerTaskState {
    // A state with the defaults of a new task, until it is given back.
    static TimerTaskState& Take();
    static void GiveBack(TimerTaskState& state);

    // The per-update advance by the frame times given; true when it leaves a
    // finite task with its steps run out. Inline, like the step: the timer
    // runs them for thousands of tasks per update.
    bool Advance(float scaledDelta, float realDelta) {
        if (Paused) [[unlikely]]
            return false;
        // A per-frame task steps whatever the time counted (and the step sets
        // it to 0), so it skips the counting. Laid out as the straight path:
        // thousands of them are what makes an update long.
        if (Duration != 0) [[unlikely]] {
            stepProgress += m_IgnoreTimeScale ? realDelta : scaledDelta;
            if (!(stepProgress >= Duration)) return IsFinished();
        }
        Step();
        return IsFinished();
    }
    void Step() {
        stepProgress = 0;
        ++RunCount;
        if (Repeat != -1) [[unlikely]]
            progress = static_cast<float>(RunCount) / static_cast<float>(Repeat);
        if (!StepAction) [[unlikely]]
            return;
        StepAction();
        if (randomized) [[unlikely]]
            DrawDuration();
    }
    // A finite task that has run all its steps (or more, through OnStep()).
    bool IsFinished() const { return Repeat != -1 && RunCount >= Repeat; }

    // After each step with a step action, the next Duration is drawn from the
    // range; none draws nothing.
    void RandomizeTime(std::optional<std::pair<float, float>> range);

    // First, and free to overlap: the fields below take the padding at its end.
    [[no_unique_address]] TimerAction StepAction;
    float Duration = 0;
    int Repeat = -1;
    float stepProgress = 0;
    int RunCount = 0;
    float progress = 0;
    bool Running = false;
    bool Paused = false;
    bool IsUnique = false;
    bool m_IgnoreTimeScale = false;
    bool shouldDestroy = false;
    bool removalMarked = false;  // the update walk is done with it
    bool randomized = false;     // a range is kept for it

private:
    void DrawDuration();
};

static_assert(sizeof(TimerTaskState) == 64, "a task's state is one cache line");

}  // namespace OrvexGames
