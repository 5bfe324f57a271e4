#pragma once

namespace engine {

// Where a UI canvas is drawn: over the screen, in front of a camera, or in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

}  // namespace engine
