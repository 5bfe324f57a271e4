// "picker": { "busy": bool, "permission": name, "requestAnswer": name, "pick": path or null }
#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/DocumentPicker.h"

namespace answers {

void ReadPicker(const nlohmann::json& json) {
    using services::PickerPermission;
    // Shared by the two fields below, which accept the same names. The list only refers to an
    // array that lives as long as this variable, so it can be passed down to ReadName but must not
    // be kept beyond this function.
    const std::initializer_list<std::pair<const char*, PickerPermission>> kPermissions = {
        {"Denied", PickerPermission::Denied},
        {"Granted", PickerPermission::Granted},
        {"ShouldAsk", PickerPermission::ShouldAsk},
    };
    services::DocumentPicker::Script& script = services::DocumentPicker::Answers();
    AnswerSection section(json);
    section.Read("busy", script.busy);
    section.ReadName("permission", script.permission, kPermissions);
    section.ReadName("requestAnswer", script.requestAnswer, kPermissions);
    section.Read("pick", script.pick);
    section.Finish();
}

}  // namespace answers
