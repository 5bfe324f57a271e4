#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Object.h"

namespace engine {

// The root of scene objects and components.
void DescribeLuaType(lua::Class<Object>& type) { type.Method("GetInstanceID", &Object::GetInstanceID); }

}  // namespace engine
