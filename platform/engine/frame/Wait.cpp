/*
 * Builds the Wait values that a routine step returns; each factory sets the kind and the one field
 * that goes with it.
 */
#include "platform/engine/frame/Wait.h"

#include "platform/engine/frame/Routine.h"
#include "platform/engine/frame/RoutineSteps.h"

namespace engine {

Wait::Wait() : kind_(Kind::NextFrame) {}
Wait::Wait(Wait&&) noexcept = default;
Wait& Wait::operator=(Wait&&) noexcept = default;
// Defined here because destroying nested_ needs the complete RoutineSteps type.
Wait::~Wait() = default;

Wait Wait::NextFrame() { return Wait(Kind::NextFrame); }
Wait Wait::EndOfFrame() { return Wait(Kind::EndOfFrame); }
Wait Wait::Done() { return Wait(Kind::Done); }

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Until);
    wait.condition_ = std::move(condition);
    return wait;
}

Wait Wait::For(std::shared_ptr<Awaitable> operation) {
    Wait wait(Kind::Operation);
    wait.operation_ = std::move(operation);
    return wait;
}

Wait Wait::For(Routine nested) {
    Wait wait(Kind::Nested);
    // A default-made routine leaves nested_ null, which the scheduler takes as already over.
    wait.nested_ = std::move(nested).TakeSteps();
    return wait;
}

}  // namespace engine
