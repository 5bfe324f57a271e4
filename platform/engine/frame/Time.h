#pragma once

#include <functional>

namespace engine {

// The frame clock of the live engine, advanced at the start of each Tick.
class Time {
public:
    // Seconds of the current frame, scaled by timeScale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // 1 unless set; 0 pauses the scaled clock. Negative values count as 0.
    static float timeScale();
    static void SetTimeScale(float scale);
    // Scaled and unscaled seconds since the first frame, summed frame by frame.
    static double time();
    static double unscaledTime();
    // Real seconds since the engine was made, read now from the real-time clock.
    static double realtimeSinceStartup();
    // Frames begun; 1 during the first Tick, 0 before it.
    static int frameCount();
    // Frames per second the host aims for; -1 (the platform default) unless set.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Replaces the real-time clock (seconds since start-up; monotonic) so tests
    // are repeatable. An empty function restores the system's steady clock.
    static void SetRealtimeClock(std::function<double()> secondsSinceStartup);
};

}  // namespace engine
