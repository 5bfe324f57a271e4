/*
 * Init attaches two listeners to the scripts' Analytics object and then asks for the dependency
 * check. The check's callback stores the status and, if it is Available, configures the client and
 * raises IsInitialized. The event listener reads that flag at each event, so it can be attached
 * before the check has answered.
 */
#include "Scripts/Analytics/AnalyticsClientWrapper.h"

#include <chrono>
#include <string>

#include "Scripts/Analytics/Analytics.h"
#include "platform/engine/frame/Log.h"

bool AnalyticsClientWrapper::IsInitialized = false;
services::DependencyStatus AnalyticsClientWrapper::dependencyStatus = services::DependencyStatus::UnavailableOther;

void AnalyticsClientWrapper::Init() {
    Nelvo::Analytics& analytics = Nelvo::Analytics::inst();
    analytics.onRegisterIAP.push_back([](const std::string&, const std::string&, float) {});
    analytics.onExternalTrack.push_back([](const std::string& eventID, const Nelvo::Analytics::Payload&) {
        // Only the event's name is passed on; the payload is dropped.
        if (IsInitialized) services::AnalyticsClient::LogEvent(eventID);
    });
    services::AnalyticsClient::CheckAndFixDependencies([](services::DependencyStatus status) {
        dependencyStatus = status;
        if (status == services::DependencyStatus::Available) {
            InitializeAnalyticsClient();
        } else {
            engine::Log::Error("Could not resolve all analytics client dependencies: " +
                               std::string(services::NameOf(status)));
        }
    });
}

void AnalyticsClientWrapper::InitializeAnalyticsClient() {
    services::AnalyticsClient::SetAnalyticsCollectionEnabled(true);
    services::AnalyticsClient::SetSessionTimeoutDuration(std::chrono::minutes(kSessionTimeoutMinutes));
    IsInitialized = true;
}
