/*
 * Reads and writes the screen values held in the engine's ScreenState service; nothing here
 * touches a real display.
 */
#include "platform/engine/device/Screen.h"

#include "platform/engine/device/detail/ScreenState.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {
detail::ScreenState& State() { return detail::Service<detail::ScreenState>(); }
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

// Negative sizes become 0, each side on its own: (-5, 800) gives 0 x 800.
void Screen::SetResolution(int width, int height) {
    State().width = width > 0 ? width : 0;
    State().height = height > 0 ? height : 0;
}

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

}  // namespace engine
