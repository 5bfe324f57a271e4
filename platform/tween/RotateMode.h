#pragma once

namespace tween {

// Fast: each angle the shortest way (never more than 180 degrees).
// Beyond360: the whole difference of the angles, turns included.
enum class RotateMode { Fast, Beyond360 };

}  // namespace tween
