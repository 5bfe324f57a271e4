/*
 * Gives scripts the screen's width and height to read, and a sleepTimeout they can also set.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Screen.h"

namespace engine {

void DescribeLuaType(lua::Class<Screen>& type) {
    type.StaticProperty("width", &Screen::width)
        .StaticProperty("height", &Screen::height)
        .StaticProperty("sleepTimeout", &Screen::sleepTimeout, &Screen::SetSleepTimeout);
}

}  // namespace engine
