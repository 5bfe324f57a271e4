#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/frame/Awaitable.h"
#include "platform/engine/frame/RoutineSteps.h"
#include "platform/engine/frame/Wait.h"

namespace engine {

// Things a coroutine routine can co_await, besides a std::shared_ptr to any
// Awaitable (a RoutineRun included), a nested Routine and a Wait.
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// A routine that has not started yet: a C++20 coroutine
//     engine::Routine Blink(engine::Handle<Lamp> lamp) {
//         while (lamp) { lamp->Toggle(); co_await engine::NextFrame{}; }
//     }
// or a state machine (RoutineSteps, or a step function). Start it with
// Component::StartRoutine, or hand it to a running routine as a nested one.
// Coroutine parameters are copied into the coroutine; capture nothing by
// reference that may be gone by a later frame.
class Routine {
public:
    class promise_type;

    Routine() = default;
    explicit Routine(std::unique_ptr<RoutineSteps> steps);
    // A state machine from a step function called once per resumption.
    static Routine FromSteps(std::function<Wait()> step);

    Routine(Routine&&) noexcept;
    Routine& operator=(Routine&&) noexcept;
    ~Routine();

    // False for a default-made routine, which ends as soon as it starts.
    explicit operator bool() const noexcept { return steps_ != nullptr; }
    std::unique_ptr<RoutineSteps> TakeSteps() && noexcept { return std::move(steps_); }

private:
    std::unique_ptr<RoutineSteps> steps_;
};

class Routine::promise_type {
public:
    struct Awaiter {
        promise_type& promise;
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept { promise.pending_ = std::move(wait); }
        void await_resume() const noexcept {}
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    Awaiter await_transform(NextFrame) { return {*this, Wait::NextFrame()}; }
    Awaiter await_transform(EndOfFrame) { return {*this, Wait::EndOfFrame()}; }
    Awaiter await_transform(WaitUntil until) { return {*this, Wait::Until(std::move(until.condition))}; }
    Awaiter await_transform(Wait wait) { return {*this, std::move(wait)}; }
    Awaiter await_transform(Routine nested) { return {*this, Wait::For(std::move(nested))}; }
    template <class T, class = std::enable_if_t<std::is_base_of_v<Awaitable, T>>>
    Awaiter await_transform(std::shared_ptr<T> operation) {
        return {*this, Wait::For(std::shared_ptr<Awaitable>(std::move(operation)))};
    }

    // Used by the engine's adapter.
    Wait TakePending() noexcept { return std::move(pending_); }
    std::exception_ptr TakeError() noexcept { return std::exchange(error_, nullptr); }

private:
    Wait pending_;
    std::exception_ptr error_;
};

}  // namespace engine
