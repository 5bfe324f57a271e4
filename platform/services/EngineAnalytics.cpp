/*
 * Stores the analytics switches and a count of resumed initialisations in one engine service
 * state, where setters write and getters read back. The switches start off and are independent:
 * setting one changes no other.
 */
#include "platform/services/EngineAnalytics.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct EngineAnalyticsState {
    bool initializeOnStartup = false;
    bool enabled = false;
    bool limitUserTracking = false;
    int resumedInitializations = 0;
};
EngineAnalyticsState& State() { return engine::detail::Service<EngineAnalyticsState>(); }
}  // namespace

bool EngineAnalytics::initializeOnStartup() { return State().initializeOnStartup; }
void EngineAnalytics::SetInitializeOnStartup(bool initialize) { State().initializeOnStartup = initialize; }
bool EngineAnalytics::enabled() { return State().enabled; }
void EngineAnalytics::SetEnabled(bool enabled) { State().enabled = enabled; }
bool EngineAnalytics::limitUserTracking() { return State().limitUserTracking; }
void EngineAnalytics::SetLimitUserTracking(bool limit) { State().limitUserTracking = limit; }
// Only counts the call; it neither checks nor changes the enabled and startup switches, and
// repeated calls each add one.
void EngineAnalytics::ResumeInitialization() { ++State().resumedInitializations; }
int EngineAnalytics::resumedInitializations() { return State().resumedInitializations; }

}  // namespace services
