// "share": { "result": "Unknown" | "Shared" | "NotShared", "target": app }
#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/ShareSheet.h"

namespace answers {

void ReadShare(const nlohmann::json& json) {
    using services::ShareResult;
    services::ShareSheet::Script& script = services::ShareSheet::Answers();
    AnswerSection section(json);
    // Each read writes to the script at once, so a wrong "target" throws with the new result
    // already in place. A field left out keeps its earlier value.
    section.ReadName("result", script.result,
                     {{"Unknown", ShareResult::Unknown},
                      {"Shared", ShareResult::Shared},
                      {"NotShared", ShareResult::NotShared}});
    section.Read("target", script.target);
    section.Finish();
}

}  // namespace answers
