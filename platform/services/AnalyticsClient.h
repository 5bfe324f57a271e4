#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The outcome of the analytics client's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
std::string_view NameOf(DependencyStatus status);

// The analytics service's client of the live engine. Headless, the dependency
// check's outcome is scripted through Answers(); it arrives at once unless held,
// then when FinishDependencyCheck is called.
class AnalyticsClient {
public:
    struct Script {
        DependencyStatus status = DependencyStatus::Available;
        bool holdDependencyCheck = false;
    };
    // What the client was told.
    struct Record {
        bool collectionEnabled = false;
        std::chrono::seconds sessionTimeout{0};
        std::vector<std::string> events;
    };
    static Script& Answers();
    static const Record& Told();
    // Delivers a held check's outcome; nothing when none is held.
    static void FinishDependencyCheck();

    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetSessionTimeoutDuration(std::chrono::seconds timeout);
    static void LogEvent(const std::string& name);
};

}  // namespace services
