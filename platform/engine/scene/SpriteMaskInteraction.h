#pragma once

namespace engine {

// How a sprite shows where sprite masks are.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

}  // namespace engine
