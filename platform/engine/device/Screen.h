#pragma once

namespace engine {

// Values for Screen::SetSleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The emulated screen of the live engine: 1080 x 1920 pixels unless set.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    // Seconds, or a SleepTimeout value; SystemSetting unless set.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
