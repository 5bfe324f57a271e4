/*
 * Sets up Lua for the reactive tests and makes the states and handlers they use. Handlers are
 * queued when created and run at the next Pass; the destructor empties the shared queue again so
 * that nothing carries over into the next test.
 */
#include "ReactiveFixture.h"

#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace reactive_test {

using OrvexGames::LuaMap;
using Reactive::ReactiveState;

ReactiveFixture::ReactiveFixture() { ReactiveState::RegisterLuaType(); }

// Tracking is cleared first, so the last passes do not run under a handler the test left set.
ReactiveFixture::~ReactiveFixture() {
    Manager().CurrentlyTracking = nullptr;
    for (const auto& handler : hostHandlers_) {
        if (auto live = handler.lock()) Manager().CancelValidation(*live);
    }
    // An error ends a pass with the rest still queued, so passes repeat until the queue is empty;
    // errors no longer matter at this point.
    while (Manager().ValidationsPending()) {
        try {
            Pass();
        } catch (const std::exception&) {
        }
    }
}

lua::Ref ReactiveFixture::Eval(const std::string& expression) {
    lua_State* L = LuaMap::Lua();
    lua::Compile(L, "return " + expression, "test");
    lua::ProtectedCall(L, 0, 1);
    return lua::Ref::Pop(L);
}

std::shared_ptr<ReactiveState> ReactiveFixture::State(const std::string& name, const std::string& content) {
    auto state = ReactiveState::Create(nullptr, Eval(content));
    LuaMap::Register(name, state);
    return state;
}

std::shared_ptr<Reactive::ReactiveLuaCallback> ReactiveFixture::Reactive(const std::string& function) {
    auto handler = std::make_shared<Reactive::ReactiveLuaCallback>(Eval(function));
    Manager().Invalidate(handler);
    return handler;
}

std::shared_ptr<TestHandler> ReactiveFixture::Handler(std::function<void()> work) {
    auto handler = std::make_shared<TestHandler>(std::move(work));
    // Held weakly, so the fixture does not prolong a handler's life and tests can still watch it
    // expire.
    hostHandlers_.push_back(handler);
    Manager().Invalidate(handler);
    return handler;
}

}  // namespace reactive_test
