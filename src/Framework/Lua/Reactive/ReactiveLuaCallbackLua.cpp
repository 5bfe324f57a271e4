// The Lua face of ReactiveLuaCallback: a handler without members of its own.
#include "Framework/Lua/Reactive/ReactiveLuaCallback.h"

namespace Reactive {

void DescribeLuaType(lua::Class<ReactiveLuaCallback>& type) {
    // The base's tables must exist to link to; its global is set in its own turn.
    lua::Class<ValidateHandler>(type.State(), ValidateHandler::kLuaName);
    type.Base<ValidateHandler>();
}

}  // namespace Reactive
