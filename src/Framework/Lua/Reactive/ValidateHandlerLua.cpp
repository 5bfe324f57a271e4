// The Lua face of ValidateHandler: an opaque value with no members.
#include "Framework/Lua/Reactive/ValidateHandler.h"

namespace Reactive {

void DescribeLuaType(lua::Class<ValidateHandler>&) {}

}  // namespace Reactive
