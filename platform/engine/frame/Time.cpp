/*
 * Reads and sets the clock values in the live engine's state, so each call needs a live engine.
 * Only realtimeSinceStartup measures time itself; the other getters return stored values, which
 * stay the same between updates.
 */
#include "platform/engine/frame/Time.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {
detail::TimeState& State() { return detail::Live().time; }
}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
// NaN fails the comparison as well and is stored as 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale > 0 ? scale : 0; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
int Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

double Time::realtimeSinceStartup() {
    detail::TimeState& state = State();
    // A replacement clock already counts from start-up, so steadyStart is not subtracted from it.
    if (state.realtimeClock) return state.realtimeClock();
    return detail::SteadyClockSeconds() - state.steadyStart;
}

void Time::SetRealtimeClock(std::function<double()> secondsSinceStartup) {
    State().realtimeClock = std::move(secondsSinceStartup);
}

}  // namespace engine
