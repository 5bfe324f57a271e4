/*
 * Collects content in a sheet object and, on opening, logs it in the engine's state and reports
 * the scripted result. Content and handler survive an opening, so opening again offers the same
 * things until they are changed or cleared.
 */
#include "platform/services/ShareSheet.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct ShareSheetState {
    ShareSheet::Script script;
    std::vector<SharedContent> opened;
};
ShareSheetState& State() { return engine::detail::Service<ShareSheetState>(); }
}  // namespace

std::string_view NameOf(ShareResult result) {
    switch (result) {
        case ShareResult::Unknown:
            return "Unknown";
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::NotShared:
            return "NotShared";
    }
    return "Unknown";
}

ShareSheet::Script& ShareSheet::Answers() { return State().script; }
const std::vector<SharedContent>& ShareSheet::Opened() { return State().opened; }

void ShareSheet::Clear() {
    content_ = {};
    handler_ = nullptr;
}

void ShareSheet::AddFile(const std::string& path, const std::string&) { content_.files.push_back(path); }

void ShareSheet::Open() {
    ShareSheetState& state = State();
    // Logs a copy, so later changes to this sheet leave the record alone; it is in place before
    // the handler runs.
    state.opened.push_back(content_);
    if (handler_) handler_(state.script.result, state.script.target);
}

}  // namespace services
