/*
 * Forwards a component's enable changes and routine requests to the live engine's world and
 * routine scheduler, after cheap checks on the component itself. While no object is set,
 * transform() gives null and name() an empty string.
 */
#include "platform/engine/scene/Component.h"

#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const noexcept { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const noexcept {
    // Static because name() returns a reference, which must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

std::string Component::NameAndKind() const { return name() + " (" + std::string(kindName()) + ")"; }

void Component::SetEnabled(bool enabled) {
    // Transforms ignore the request, and an unchanged flag never reaches the world.
    if (enabled_ == enabled || isTransform_) return;
    detail::Live().world.SetEnabled(*this, enabled);
}

std::shared_ptr<RoutineRun> Component::StartRoutine(Routine routine) {
    detail::EngineState& state = detail::Live();
    if (!state.world.CanRunRoutines(*this)) {
        Log::Error("Routine couldn't be started because the game object '" + name() +
                   "' is inactive or the component is disabled");
        return detail::RoutineScheduler::Refused();
    }
    return state.routines.Start(this, std::move(routine).TakeSteps());
}

void Component::StopRoutine(const std::shared_ptr<RoutineRun>& run) {
    if (run && run->owner() == this) detail::Live().routines.Stop(*run);
}

void Component::StopAllRoutines() {
    // The count spares a component without routines the call to the scheduler.
    if (routineCount_ > 0) detail::Live().routines.StopOwnedBy(this);
}

}  // namespace engine
