#pragma once

#include <functional>

#include "platform/engine/values/DateTime.h"

namespace engine::detail {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    int frameCount = 0;
    int targetFrameRate = -1;
    std::function<double()> realtimeClock;  // empty: the steady clock
    double steadyStart = 0;                 // steady-clock seconds when the engine was made
    std::function<DateTime()> utcClock;     // empty: the system's wall clock
};

}  // namespace engine::detail
