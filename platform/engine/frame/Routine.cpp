/*
 * Puts coroutines and step functions behind the one RoutineSteps interface, so the scheduler runs
 * both alike. A coroutine leaves its Wait in the promise when it suspends, and Step picks it up
 * from there.
 */
#include "platform/engine/frame/Routine.h"

namespace engine {

namespace {

// Runs a C++20 coroutine one resumption per step; owns its frame.
class CoroutineSteps final : public RoutineSteps {
public:
    using Handle = std::coroutine_handle<Routine::promise_type>;
    explicit CoroutineSteps(Handle handle) : handle_(handle) {}
    CoroutineSteps(const CoroutineSteps&) = delete;
    CoroutineSteps& operator=(const CoroutineSteps&) = delete;
    // The frame outlives the body, because the final suspend keeps it; this is where it is freed.
    // It must be suspended at that moment.
    ~CoroutineSteps() override { handle_.destroy(); }

    Wait Step() override {
        if (handle_.done()) return Wait::Done();
        handle_.resume();
        if (handle_.done()) {
            // An exception escaping the body also ends in the final suspend, so it is rethrown
            // here to reach the caller of Step.
            if (std::exception_ptr error = handle_.promise().TakeError()) std::rethrow_exception(error);
            return Wait::Done();
        }
        return handle_.promise().TakePending();
    }

private:
    Handle handle_;
};

class FunctionSteps final : public RoutineSteps {
public:
    explicit FunctionSteps(std::function<Wait()> step) : step_(std::move(step)) {}
    // An empty function ends the routine at its first step.
    Wait Step() override { return step_ ? step_() : Wait::Done(); }

private:
    std::function<Wait()> step_;
};

}  // namespace

Routine::Routine(std::unique_ptr<RoutineSteps> steps) : steps_(std::move(steps)) {}
Routine::Routine(Routine&&) noexcept = default;
Routine& Routine::operator=(Routine&&) noexcept = default;
Routine::~Routine() = default;

Routine Routine::FromSteps(std::function<Wait()> step) {
    return Routine(std::make_unique<FunctionSteps>(std::move(step)));
}

Routine Routine::promise_type::get_return_object() {
    return Routine(std::make_unique<CoroutineSteps>(CoroutineSteps::Handle::from_promise(*this)));
}

}  // namespace engine
