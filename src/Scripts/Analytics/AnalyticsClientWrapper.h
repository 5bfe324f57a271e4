#pragma once

#include "platform/services/AnalyticsClient.h"

// Relays the scripts' tracked events to the analytics service's client, once
// its dependency check has passed; events before that, or after a failed
// check, go nowhere. Purchases are heard and not relayed.
class AnalyticsClientWrapper {
public:
    static constexpr int kSessionTimeoutMinutes = 30;

    static void Init();

    static bool IsInitialized;
    static services::DependencyStatus dependencyStatus;

private:
    static void InitializeAnalyticsClient();
};
