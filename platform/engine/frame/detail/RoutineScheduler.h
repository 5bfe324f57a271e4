#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/frame/RoutineRun.h"

namespace engine {
class Component;
}

namespace engine::detail {

// Runs the routines of all components. Private to the engine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts and runs the first step at once; a null body finishes at once.
    std::shared_ptr<RoutineRun> Start(Component* owner, std::unique_ptr<RoutineSteps> steps);
    // A run that never runs (refused start).
    static std::shared_ptr<RoutineRun> Refused();
    void Stop(RoutineRun& run);
    void StopOwnedBy(const Component* owner);
    void StopAll();

    // The frame now running (Time::frameCount()).
    void SetFrame(std::uint64_t frame) noexcept { frame_ = frame; }
    // Frame step: routines waiting for the next frame, a condition or an operation.
    void ResumeWaiting();
    void ResumeEndOfFrame();
    std::size_t runningCount() const noexcept;

private:
    using Status = RoutineRun::Status;
    void Advance(const std::shared_ptr<RoutineRun>& run);
    // Takes up what the run waits for next; true when that is over already.
    bool Begin(const std::shared_ptr<RoutineRun>& run, Wait wait);
    bool Await(const std::shared_ptr<RoutineRun>& run, const std::shared_ptr<RoutineRun>& target, bool owned);
    void Finish(const std::shared_ptr<RoutineRun>& run);
    void Fail(const std::shared_ptr<RoutineRun>& run, const char* message);
    void Release(RoutineRun& run);
    void Compact();

    std::vector<std::shared_ptr<RoutineRun>> runs_;  // in start order
    std::uint64_t frame_ = 0;
    std::uint64_t endOfFrameSteps_ = 0;
    int iterating_ = 0;
};

}  // namespace engine::detail
