#pragma once

namespace engine {

// How sampling treats coordinates outside 0 to 1: held at the edge, or wrapped around.
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

}  // namespace engine
