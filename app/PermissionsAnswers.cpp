// "permissions": { "granted": [permission, ...],
//                  "answers": { permission: "Granted" | "Denied" | "DeniedAndDontAskAgain" } }
#include <map>
#include <set>

#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/RuntimePermissions.h"

namespace answers {

void ReadPermissions(const nlohmann::json& json) {
    using services::PermissionAnswer;
    services::RuntimePermissions::Script& script = services::RuntimePermissions::Answers();
    AnswerSection section(json);
    // A given list replaces the granted permissions as a whole, whereas the answers below are
    // merged one by one: a permission that the file does not name keeps its earlier answer.
    section.Read("granted", script.granted);
    std::map<std::string, nlohmann::json> answers;
    section.Read("answers", answers);
    for (const auto& [permission, answer] : answers) {
        // The permission itself serves as the key, so a wrong answer is reported under that
        // permission's name and not under "answers".
        script.answers[permission] =
            AnswerSection::Named<PermissionAnswer>(permission, answer,
                                 {{"Granted", PermissionAnswer::Granted},
                                  {"Denied", PermissionAnswer::Denied},
                                  {"DeniedAndDontAskAgain", PermissionAnswer::DeniedAndDontAskAgain}});
    }
    section.Finish();
}

}  // namespace answers
