/*
 * Reports destruction while the function is still held, then drops it; nothing is called once the
 * Lua state is closed.
 */
#include "Framework/Views/GameObjectLifetimeCallback.h"

#include "Framework/Lua/LuaMap.h"

namespace orvex::Framework::Views {

void GameObjectLifetimeCallback::OnDestroy() {
    Report("destroyed");
    callback = {};
}

void GameObjectLifetimeCallback::Report(const char* event) const {
    if (callback.IsNil() || !OrvexGames::LuaMap::IsInitialized()) return;
    OrvexGames::LuaMap::Call(callback, event);
}

}  // namespace orvex::Framework::Views
