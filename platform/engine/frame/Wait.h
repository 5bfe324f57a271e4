#pragma once

#include <functional>
#include <memory>

#include "platform/engine/frame/Awaitable.h"

namespace engine {

class Routine;
class RoutineSteps;
namespace detail {
class RoutineScheduler;
}

// What a routine waits for before its next step. A routine is resumed once
// per frame, after the components' Update: a wait that began in one frame is
// looked at from the next frame on, except that an operation or a nested
// routine that has already finished, or a condition that already holds,
// continues the routine at once, in the same resumption.
class Wait {
public:
    enum class Kind {
        NextFrame,   // resumed in the next frame's routine step
        EndOfFrame,  // resumed at the end of the current frame (the next one when already there)
        Until,       // resumed in the first frame's routine step in which the condition holds
        Operation,   // resumed when the operation is done; a RoutineRun continues its waiter as it ends
        Nested,      // the nested routine starts at once, under the same component; resumed as it ends
        Done,        // the routine has ended
    };

    // The same as NextFrame().
    Wait();
    static Wait NextFrame();
    static Wait EndOfFrame();
    static Wait Until(std::function<bool()> condition);
    // A null operation counts as done.
    static Wait For(std::shared_ptr<Awaitable> operation);
    static Wait For(Routine nested);
    static Wait Done();

    Wait(Wait&&) noexcept;
    Wait& operator=(Wait&&) noexcept;
    ~Wait();

    Kind kind() const noexcept { return kind_; }

private:
    friend class detail::RoutineScheduler;
    explicit Wait(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::function<bool()> condition_;
    std::shared_ptr<Awaitable> operation_;
    std::unique_ptr<RoutineSteps> nested_;
};

}  // namespace engine
