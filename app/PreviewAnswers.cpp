// "preview": { "userClosesAtOnce": bool }
#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/DocumentPreview.h"

namespace answers {

void ReadPreview(const nlohmann::json& json) {
    AnswerSection section(json);
    // Without the field the earlier setting stays, so an empty section is accepted and changes
    // nothing.
    section.Read("userClosesAtOnce", services::DocumentPreview::Answers().userClosesAtOnce);
    section.Finish();
}

}  // namespace answers
