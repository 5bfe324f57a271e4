/*
 * Passes fixed switches on to the engine's analytics service and keeps no state of its own.
 */
#include "Scripts/Analytics/EnableAnalytics.h"

#include "platform/services/EngineAnalytics.h"

void EnableAnalytics::InitStepOne() {
    services::EngineAnalytics::SetInitializeOnStartup(true);
    services::EngineAnalytics::SetEnabled(true);
}

void EnableAnalytics::EnableAnonymizingData() { services::EngineAnalytics::SetLimitUserTracking(true); }

void EnableAnalytics::UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization() {
    // Set before the resume, so that initialization goes on with the limit already in place.
    services::EngineAnalytics::SetLimitUserTracking(true);
    services::EngineAnalytics::ResumeInitialization();
}
