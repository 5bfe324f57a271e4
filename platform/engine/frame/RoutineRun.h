#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/frame/Awaitable.h"
#include "platform/engine/frame/Wait.h"

namespace engine {

class Component;
class RoutineSteps;
namespace detail {
class RoutineScheduler;
}

// A started routine, as Component::StartRoutine returns it. Other code can
// wait for it like for any operation: IsDone() is true once it has run to its
// end. A routine that was stopped or ended by an error never becomes done, so
// what waits for it keeps waiting (until it is stopped itself).
class RoutineRun final : public Awaitable {
public:
    ~RoutineRun() override;
    RoutineRun(const RoutineRun&) = delete;
    RoutineRun& operator=(const RoutineRun&) = delete;

    bool IsDone() const override { return status_ == Status::Finished; }
    // Neither finished, stopped nor ended by an error.
    bool IsRunning() const noexcept { return status_ == Status::Running; }
    // The component it runs under, while it runs.
    Component* owner() const noexcept { return owner_; }

private:
    friend class detail::RoutineScheduler;
    enum class Status { Running, Finished, Stopped, Failed };
    RoutineRun() = default;

    Status status_ = Status::Running;
    Component* owner_ = nullptr;
    std::unique_ptr<RoutineSteps> steps_;
    Wait wait_;
    std::uint64_t waitFrame_ = 0;   // frame in which a polled wait began
    std::uint64_t waitSerial_ = 0;  // end-of-frame steps done when an end-of-frame wait began
    std::shared_ptr<RoutineRun> awaited_;
    bool ownsAwaited_ = false;
    bool executing_ = false;
    std::vector<std::weak_ptr<RoutineRun>> waiters_;
};

}  // namespace engine
