/*
 * Runs one Lua function, with its fixed argument if it has one, until a stop drops both and makes
 * later runs do nothing.
 */
#include "Framework/Lua/Reactive/ReactiveLuaCallback.h"

#include "Framework/Lua/LuaMap.h"

namespace Reactive {

using OrvexGames::LuaMap;

void ReactiveLuaCallback::Validate() {
    if (stopped_) return;
    if (args_.empty()) {
        LuaMap::CallForEffect(callback_);
    } else {
        LuaMap::CallForEffect(callback_, args_.front());
    }
}

void ReactiveLuaCallback::StopTracking() {
    stopped_ = true;
    callback_ = lua::Ref();
    args_.clear();
}

}  // namespace Reactive
