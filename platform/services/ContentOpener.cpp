/*
 * Records each path or URL it is asked to open, unless a failure is scripted. The script and the
 * record share one engine service state.
 */
#include "platform/services/ContentOpener.h"

#include <stdexcept>

#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct OpenerState {
    ContentOpener::Script script;
    std::vector<std::string> opened;
};
OpenerState& State() { return engine::detail::Service<OpenerState>(); }
}  // namespace

ContentOpener::Script& ContentOpener::Answers() { return State().script; }
const std::vector<std::string>& ContentOpener::Opened() { return State().opened; }

void ContentOpener::Open(const std::string& pathOrUrl) {
    OpenerState& state = State();
    // Thrown before the record is touched, so Opened lists successful calls only; the script stays
    // set and fails later calls too.
    if (state.script.failure) throw std::runtime_error(*state.script.failure);
    state.opened.push_back(pathOrUrl);
}

}  // namespace services
