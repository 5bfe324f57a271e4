// "opener": { "failure": message or null }
#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/ContentOpener.h"

namespace answers {

void ReadOpener(const nlohmann::json& json) {
    AnswerSection section(json);
    section.Read("failure", services::ContentOpener::Answers().failure);
    section.Finish();
}

}  // namespace answers
