#pragma once

namespace services {

// The engine's own analytics switches, of the live engine.
class EngineAnalytics {
public:
    static bool initializeOnStartup();
    static void SetInitializeOnStartup(bool initialize);
    static bool enabled();
    static void SetEnabled(bool enabled);
    static bool limitUserTracking();
    static void SetLimitUserTracking(bool limit);
    static void ResumeInitialization();
    // How often the initialisation was resumed.
    static int resumedInitializations();
};

}  // namespace services
