/*
 * Reads and writes the visibility flag in the engine's CursorState service; setting it does
 * nothing further here.
 */
#include "platform/engine/device/Cursor.h"

#include "platform/engine/device/detail/CursorState.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

bool Cursor::visible() { return detail::Service<detail::CursorState>().visible; }
void Cursor::SetVisible(bool visible) { detail::Service<detail::CursorState>().visible = visible; }

}  // namespace engine
