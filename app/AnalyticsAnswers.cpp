// "analytics": { "status": the dependency check's outcome }
#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/AnalyticsClient.h"

namespace answers {

// The value goes straight into the script that Answers() refers to, so a section without "status"
// leaves the outcome that was set before. Names are compared exactly, case included; a number,
// null or unlisted name throws with the list of names.
void ReadAnalytics(const nlohmann::json& json) {
    using services::DependencyStatus;
    AnswerSection section(json);
    section.ReadName("status", services::AnalyticsClient::Answers().status,
                     {{"Available", DependencyStatus::Available},
                      {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
                      {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
                      {"UnavailableMissing", DependencyStatus::UnavailableMissing},
                      {"UnavailablePermission", DependencyStatus::UnavailablePermission},
                      {"UnavailableUpdateRequired", DependencyStatus::UnavailableUpdateRequired},
                      {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
                      {"UnavailableOther", DependencyStatus::UnavailableOther}});
    // Must follow the read: a key counts as known only once a read has asked for it.
    section.Finish();
}

}  // namespace answers
