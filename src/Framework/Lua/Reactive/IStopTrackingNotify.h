#pragma once

namespace Reactive {

// A handler that holds more than its own records (further handlers, Lua
// values) lets go of it when the tracking manager stops it.
class IStopTrackingNotify {
public:
    virtual ~IStopTrackingNotify() = default;
    virtual void StopTracking() = 0;
};

}  // namespace Reactive
