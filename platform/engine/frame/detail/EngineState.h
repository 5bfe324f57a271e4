#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/frame/detail/RoutineScheduler.h"
#include "platform/engine/frame/detail/ServiceStates.h"
#include "platform/engine/frame/detail/TimeState.h"
#include "platform/engine/scene/detail/World.h"

namespace engine::detail {

// What one engine instance holds: the frame's own machinery, and each
// service's state (see ServiceStates).
struct EngineState {
    EngineState() : world(routines) {}

    // Declared first, destroyed last: the world's objects may reach services while they go.
    ServiceStates services;
    RoutineScheduler routines;
    World world;
    TimeState time;
    std::vector<std::pair<int, std::function<void()>>> pumps;
    int nextPumpId = 0;
    std::function<void()> inputHook;
    std::function<void()> renderHook;
    bool ticking = false;
};

// The live engine's state; throws std::logic_error when there is no engine.
EngineState& Live();

// The live engine's state of service S.
template <class S>
S& Service() {
    return Live().services.Get<S>();
}

// Seconds of the system's steady clock.
double SteadyClockSeconds();

// Runs fn, logging any exception as an error. Returns false when it threw.
bool Guarded(const std::function<void()>& fn) noexcept;

}  // namespace engine::detail
