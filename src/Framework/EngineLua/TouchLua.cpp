/*
 * Describes a touch to scripts by binding its members directly. Input.GetTouch returns such a
 * Touch by value.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Touch.h"

namespace engine {

void DescribeLuaType(lua::Class<Touch>& type) {
    type.Property("fingerId", &Touch::fingerId)
        .Property("position", &Touch::position)
        .Property("deltaPosition", &Touch::deltaPosition)
        .Property("deltaTime", &Touch::deltaTime)
        .Property("tapCount", &Touch::tapCount)
        .Property("phase", &Touch::phase);
}

}  // namespace engine
