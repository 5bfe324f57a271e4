#pragma once

#include <vector>

#include "Framework/Lua/Reactive/IStopTrackingNotify.h"
#include "Framework/Lua/Reactive/ValidateHandler.h"
#include "platform/lua/Class.h"
#include "platform/lua/Ref.h"

namespace Reactive {

// The handler that calls one Lua function with the arguments fixed when it was
// made: none, or one (the observed state, the view). The value is not tested
// here: one that is no function fails when the handler runs.
class ReactiveLuaCallback : public ValidateHandler, public IStopTrackingNotify {
public:
    static constexpr const char* kLuaName = "ReactiveCallback";

    explicit ReactiveLuaCallback(lua::Ref callback) : callback_(std::move(callback)) {}
    ReactiveLuaCallback(lua::Ref callback, lua::Ref argument) : callback_(std::move(callback)) {
        args_.push_back(std::move(argument));
    }

    // Calls the function through LuaMap::Call, which logs a script error with
    // its call stack and passes it on; the result is not used.
    void Validate() override;
    // Lets go of the function and the arguments, so that values the function
    // closes over can be collected; a stopped callback that runs again does nothing.
    void StopTracking() override;

private:
    lua::Ref callback_;
    std::vector<lua::Ref> args_;
    bool stopped_ = false;
};

// A handler to scripts, accepted wherever a Reactive.ValidateHandler is.
void DescribeLuaType(lua::Class<ReactiveLuaCallback>& type);

}  // namespace Reactive
