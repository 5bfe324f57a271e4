// The Lua face of ReactiveListLuaCallback: a handler, with no members of its
// own, that scripts can hand wherever a handler goes ("setCurrentlyTracking").
#include "Framework/Lua/Reactive/ReactiveListLuaCallback.h"

namespace Reactive {

void DescribeLuaType(lua::Class<ReactiveListLuaCallback>& type) { type.Base<ValidateHandler>(); }

}  // namespace Reactive
