/*
 * Serves scripted motion readings through handles that hold no data: the script and the enabled
 * flag sit in one engine service state, so all handles agree.
 */
#include "platform/services/Gyroscope.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct GyroscopeState {
    Gyroscope::Script script;
    bool enabled = false;
};
GyroscopeState& State() { return engine::detail::Service<GyroscopeState>(); }
}  // namespace

Gyroscope::Script& Gyroscope::Answers() { return State().script; }

std::optional<Gyroscope> Gyroscope::Device() {
    if (!State().script.present) return std::nullopt;
    return Gyroscope();
}

bool Gyroscope::enabled() const { return State().enabled; }
// Const because only the shared state changes; the readings below do not depend on this flag.
void Gyroscope::SetEnabled(bool enabled) const { State().enabled = enabled; }
engine::Quaternion Gyroscope::attitude() const { return State().script.attitude; }
engine::Vector3 Gyroscope::userAcceleration() const { return State().script.userAcceleration; }

}  // namespace services
