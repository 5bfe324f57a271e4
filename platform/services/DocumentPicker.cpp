/*
 * Answers picker and permission calls from a script and counts them in a record, both kept in one
 * engine service state. Callbacks run inside the call that takes them, so a caller must be ready
 * for its answer before the call returns. The file type lookup stands apart and uses a fixed
 * table.
 */
#include "platform/services/DocumentPicker.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct PickerState {
    DocumentPicker::Script script;
    DocumentPicker::Record record;
};
PickerState& State() { return engine::detail::Service<PickerState>(); }
}  // namespace

std::string_view NameOf(PickerPermission permission) {
    switch (permission) {
        case PickerPermission::Denied:
            return "Denied";
        case PickerPermission::Granted:
            return "Granted";
        case PickerPermission::ShouldAsk:
            return "ShouldAsk";
    }
    // Reached only by a value cast from a number outside the enum.
    return "Unknown";
}

DocumentPicker::Script& DocumentPicker::Answers() { return State().script; }
const DocumentPicker::Record& DocumentPicker::Asked() { return State().record; }

bool DocumentPicker::IsBusy() { return State().script.busy; }

PickerPermission DocumentPicker::CheckPermission() { return State().script.permission; }

void DocumentPicker::RequestPermission(const std::function<void(PickerPermission)>& onAnswer) {
    PickerState& state = State();
    ++state.record.permissionRequests;
    // Stored before the callback runs, so CheckPermission already gives the new answer inside it
    // and keeps giving it afterwards.
    state.script.permission = state.script.requestAnswer;
    onAnswer(state.script.requestAnswer);
}

void DocumentPicker::OpenSettings() { ++State().record.settingsOpened; }

std::string DocumentPicker::ConvertExtensionToFileType(std::string_view extension) {
    static const std::map<std::string, std::string, std::less<>> kTypes = {
        {"pdf", "application/pdf"}, {"png", "image/png"},   {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},       {"txt", "text/plain"},  {"json", "application/json"},
        {"zip", "application/zip"}, {"mp3", "audio/mpeg"}, {"mp4", "video/mp4"},
    };
    // Only one leading dot goes: ".JPG" becomes "jpg" and finds image/jpeg, while ".tar.gz"
    // becomes "tar.gz" and falls back to the default type.
    if (extension.starts_with('.')) extension.remove_prefix(1);
    std::string key(extension);
    // Taken as unsigned char because tolower is undefined for negative values, which plain char
    // can give for non-ASCII bytes.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = kTypes.find(key);
    return found != kTypes.end() ? found->second : "application/octet-stream";
}

PickerPermission DocumentPicker::PickFile(const std::vector<std::string>& types,
                                          const std::function<void(std::optional<std::string>)>& onPicked) {
    PickerState& state = State();
    state.record.offeredTypes = types;
    ++state.record.picks;
    // Read before the callback, so a permission change made there does not alter the returned
    // value. The scripted pick is delivered whatever the permission is.
    const PickerPermission permission = state.script.permission;
    onPicked(state.script.pick);
    return permission;
}

}  // namespace services
