/*
 * Plays the analytics client without a network: calls are written to a record and the dependency
 * check is answered from a script. The static methods share one AnalyticsClientState, which the
 * engine's service lookup supplies. A check either calls back inside CheckAndFixDependencies or is
 * parked in heldCheck until FinishDependencyCheck delivers it.
 */
#include "platform/services/AnalyticsClient.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct AnalyticsClientState {
    AnalyticsClient::Script script;
    AnalyticsClient::Record record;
    std::function<void(DependencyStatus)> heldCheck;
};
AnalyticsClientState& State() { return engine::detail::Service<AnalyticsClientState>(); }
}  // namespace

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return "UnavailableOther";
}

AnalyticsClient::Script& AnalyticsClient::Answers() { return State().script; }
const AnalyticsClient::Record& AnalyticsClient::Told() { return State().record; }

void AnalyticsClient::FinishDependencyCheck() {
    AnalyticsClientState& state = State();
    // The callback is taken out and the slot emptied before the call, so a callback that starts
    // another held check keeps its new entry.
    const auto onChecked = std::move(state.heldCheck);
    state.heldCheck = nullptr;
    // The status is read at delivery, so a change made through Answers() while the check was held
    // still counts.
    if (onChecked) onChecked(state.script.status);
}

void AnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    AnalyticsClientState& state = State();
    if (state.script.holdDependencyCheck) {
        // There is one slot: a second held check replaces the first, whose callback is then not
        // called.
        state.heldCheck = std::move(onChecked);
        return;
    }
    onChecked(state.script.status);
}

void AnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) { State().record.collectionEnabled = enabled; }

void AnalyticsClient::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
    State().record.sessionTimeout = timeout;
}

void AnalyticsClient::LogEvent(const std::string& name) { State().record.events.push_back(name); }

}  // namespace services
