// The reactive globals of the scripts: states, handlers, the tracking handler
// and observers. The table functions are in ReactiveStateTableFunctions.cpp.
#include <memory>
#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveListLuaCallback.h"
#include "Framework/Lua/Reactive/ReactiveState.h"

namespace Reactive {

using OrvexGames::LuaMap;

namespace {

// A handler argument that must be given: nil is refused as a value of another
// type is.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> handler, lua_State* L, int index) {
    // luaL_argerror does not return, so the return below is reached only with a handler that is
    // set.
    if (!handler) luaL_argerror(L, index, (lua::TypeOf<T>().name + " expected, got nil").c_str());
    return handler;
}

std::shared_ptr<ReactiveState> NewState(const lua::Ref& content) { return ReactiveState::Create(nullptr, content); }

bool IsReactiveState(const lua::Ref& value) { return ReactiveState::AsReactiveState(value) != nullptr; }

// Runs in the next validation pass, and again whenever what it read changes.
std::shared_ptr<ReactiveLuaCallback> NewReactive(const lua::Ref& function) {
    auto handler = std::make_shared<ReactiveLuaCallback>(function);
    ReactiveState::TrackingManager.Invalidate(handler);
    return handler;
}

void ReplaceContentOf(ReactiveState& rs, const lua::Ref& content) { rs.ReplaceContent(content); }

// Handlers made by "reactive", observers and lists made by "reactiveList".
void KillReactive(lua_State* L) {
    using List = lua::Stack<std::shared_ptr<ReactiveListLuaCallback>>;
    // A missing or nil argument skips the list test and takes the second path, where Required
    // turns an empty handler into an argument error. A value that is not a list is checked there
    // as a ReactiveLuaCallback.
    if (!lua_isnoneornil(L, 1) && List::Is(L, 1)) {
        ReactiveState::TrackingManager.StopTracking(List::Check(L, 1));
        return;
    }
    ReactiveState::TrackingManager.StopTracking(
        Required(lua::Stack<std::shared_ptr<ReactiveLuaCallback>>::Check(L, 1), L, 1));
}

lua::Ref ToTableOf(ReactiveState& rs) { return rs.ToTable(); }

std::shared_ptr<ValidateHandler> CurrentlyTracking() { return ReactiveState::TrackingManager.CurrentlyTracking; }

// An empty handler is accepted here, unlike in KillReactive: reads are then recorded for nobody,
// as inside an UntrackedScope. The handler it replaces is not remembered, so a script that wants
// it back must fetch it with currentlyTracking first and set it again afterwards.
void SetCurrentlyTracking(std::shared_ptr<ValidateHandler> handler) {
    ReactiveState::TrackingManager.CurrentlyTracking = std::move(handler);
}

std::shared_ptr<ReactiveLuaCallback> AddObserver(ReactiveState& rs, const lua::Ref& function, lua_State* L) {
    // The state is argument 1, so the function is argument 2; L itself takes no script position.
    // Functions written in C pass this check as well, but a table with a __call metamethod does
    // not.
    luaL_checktype(L, 2, LUA_TFUNCTION);
    return rs.AddReactiveObserver(function);
}

bool RemoveObserver(ReactiveState& rs, std::shared_ptr<ValidateHandler> handler, lua_State* L) {
    return rs.RemoveReactiveObserver(Required(std::move(handler), L, 2));
}

}  // namespace

void ReactiveState::RegisterLuaExports() {
    LuaMap::RegisterType<ReactiveLuaCallback>("ReactiveCallback");
    RegisterLuaType();
    LuaMap::RegisterType<ValidateHandler>();
    LuaMap::RegisterType<ReactiveListLuaCallback>();

    LuaMap::RegisterFunction("reactiveState", &NewState);
    LuaMap::RegisterFunction("isReactiveState", &IsReactiveState);
    LuaMap::RegisterFunction("reactive", &NewReactive);
    LuaMap::RegisterFunction("reactiveReplaceContent", &ReplaceContentOf);
    LuaMap::Register("reactiveList", lua::RawCallback(&ReactiveListLuaCallback::LuaCreate));
    LuaMap::RegisterFunction("killReactive", &KillReactive);
    LuaMap::RegisterFunction("totable", &ToTableOf);
    LuaMap::RegisterFunction("currentlyTracking", &CurrentlyTracking);
    LuaMap::RegisterFunction("setCurrentlyTracking", &SetCurrentlyTracking);
    LuaMap::RegisterFunction("addReactiveObserver", &AddObserver);
    LuaMap::RegisterFunction("removeReactiveObserver", &RemoveObserver);

    // PatchTable needs the interpreter's table library to be loaded already, and must run once per
    // interpreter: a second run would keep TableInsert and its fellows as the originals, and
    // CallOriginal would then end up calling itself.
    PatchTable();
}

}  // namespace Reactive
