#pragma once

#include <memory>
#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "TestHandler.h"
#include "support/ShellLua.h"

namespace reactive_test {

// The shell's Lua state with the reactive state type registered, and helpers
// to make states and handlers and to run the validation pass.
class ReactiveFixture : public testing_support::ShellLua {
protected:
    ReactiveFixture();
    // Takes the host handlers out of the queue (their work may refer to what the
    // test has left) and runs what else is still queued while Lua is there, so
    // nothing queued outlives it.
    ~ReactiveFixture() override;

    static Reactive::DependenciesTrackingManager& Manager() { return Reactive::ReactiveState::TrackingManager; }
    static void Pass() { Manager().Validate(); }

    // The value of a Lua expression.
    lua::Ref Eval(const std::string& expression);
    // A root state filled from a Lua expression and published as the global `name`.
    std::shared_ptr<Reactive::ReactiveState> State(const std::string& name, const std::string& content = "{}");
    // A queued handler that calls the Lua function an expression gives.
    std::shared_ptr<Reactive::ReactiveLuaCallback> Reactive(const std::string& function);
    // A queued handler running host work.
    std::shared_ptr<TestHandler> Handler(std::function<void()> work);

private:
    std::vector<std::weak_ptr<TestHandler>> hostHandlers_;
};

}  // namespace reactive_test
