#include "Framework/Lua/Reactive/ReactiveLuaCallback.h"

#include "Framework/Lua/LuaMap.h"

namespace Reactive {

using OrvexGames::LuaMap;

void ReactiveLuaCallback::Validate() {
    if (stopped_) return;
    if (args_.empty()) {
        LuaMap::Call(callback_);
    } else {
        LuaMap::Call(callback_, args_.front());
    }
}

void ReactiveLuaCallback::StopTracking() {
    stopped_ = true;
    callback_ = lua::Ref();
    args_.clear();
}

}  // namespace Reactive
