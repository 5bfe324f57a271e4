#pragma once

#include "platform/engine/resources/Texture.h"

namespace engine {

// A plain 2D image (loaded files, sprite sheets).
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height) : Texture(width, height) {}
};

}  // namespace engine
