#pragma once

#include <memory>
#include <utility>

#include "Framework/Lua/Reactive/ReactiveState.h"

namespace Reactive {

// Sets the tracking handler aside for its scope: reads made meanwhile are
// recorded for nobody. The handler comes back however the scope ends.
class UntrackedScope {
public:
    UntrackedScope() : kept_(std::exchange(ReactiveState::TrackingManager.CurrentlyTracking, nullptr)) {}
    ~UntrackedScope() { ReactiveState::TrackingManager.CurrentlyTracking = std::move(kept_); }
    UntrackedScope(const UntrackedScope&) = delete;
    UntrackedScope& operator=(const UntrackedScope&) = delete;

private:
    std::shared_ptr<ValidateHandler> kept_;
};

}  // namespace Reactive
