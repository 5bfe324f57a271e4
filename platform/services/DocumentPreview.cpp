/*
 * Remembers the one file being shown and the handler to run when it closes. Show stores both and
 * Dismiss clears them before it calls the handler, so each handler runs at most once.
 */
#include "platform/services/DocumentPreview.h"

#include "platform/engine/device/Application.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct PreviewState {
    DocumentPreview::Script script;
    std::optional<std::string> showing;
    std::function<void()> onDismissed;
};
PreviewState& State() { return engine::detail::Service<PreviewState>(); }
}  // namespace

DocumentPreview::Script& DocumentPreview::Answers() { return State().script; }

bool DocumentPreview::IsAvailable() { return engine::Application::platform() != engine::RuntimePlatform::Android; }

void DocumentPreview::Show(const std::string& path, std::function<void()> onDismissed) {
    PreviewState& state = State();
    // Replaces a preview that is still open; the earlier handler is dropped without being called.
    state.showing = path;
    state.onDismissed = std::move(onDismissed);
    if (state.script.userClosesAtOnce) Dismiss();
}

std::optional<std::string> DocumentPreview::Showing() { return State().showing; }

void DocumentPreview::Dismiss() {
    PreviewState& state = State();
    if (!state.showing) return;
    state.showing.reset();
    // The handler may show the next file.
    const std::function<void()> onDismissed = std::move(state.onDismissed);
    // A moved-from function has an unspecified value, so it is emptied explicitly. This comes
    // before the call, or it would wipe the handler of a file shown from there.
    state.onDismissed = nullptr;
    if (onDismissed) onDismissed();
}

}  // namespace services
