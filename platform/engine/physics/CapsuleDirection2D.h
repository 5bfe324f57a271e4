#pragma once

namespace engine {

// The long axis of a 2D capsule.
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

}  // namespace engine
