/*
 * Turns any Lua argument into an event participant, trying nil first, then engine object, then
 * participant, and keeping whatever is left as a reference.
 */
#include "Framework/Events/EventObject.h"
#include "Framework/Lua/EngineObjects.h"

OrvexGames::EventObject lua::Stack<OrvexGames::EventObject>::Check(lua_State* L, int index) {
    using OrvexGames::EventObject;
    if (lua_isnoneornil(L, index)) return {};
    // Tested before the participant type: an object that is both must become a handle, as in
    // EventObject's constructor, or it would not equal itself.
    if (auto* object = static_cast<engine::Object*>(host::Test(L, index, TypeOf<engine::Object>()))) {
        return EventObject(object);
    }
    if (auto* participant =
            static_cast<OrvexGames::IGameEvent*>(host::Test(L, index, TypeOf<OrvexGames::IGameEvent>()))) {
        return EventObject(participant);
    }
    return EventObject(Ref(L, index));
}
