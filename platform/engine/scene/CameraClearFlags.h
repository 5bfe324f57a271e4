#pragma once

namespace engine {

// What a camera clears before it draws; the values of the engine we stand in for.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

}  // namespace engine
