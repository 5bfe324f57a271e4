#pragma once

#include <memory>

#include "platform/engine/resources/Texture2D.h"

namespace gfx {

// Bilinear resize of textures. The rows of the result are shared out among
// worker threads; the call returns once they have all finished, and the pixels
// are the same for any number of threads.
class TextureScale {
public:
    // Threads used unless told otherwise: one per hardware thread.
    static unsigned DefaultThreadCount();

    // Gives `texture` the new size and its scaled pixels. A size that ImageCodec does not
    // allow, or a destroyed texture, throws std::invalid_argument.
    static void Bilinear(engine::Texture2D& texture, int width, int height,
                         unsigned threadCount = DefaultThreadCount());
    // A new texture of the new size; `texture` stays as it was.
    static std::shared_ptr<engine::Texture2D> BilinearCopy(const engine::Texture2D& texture, int width, int height,
                                                           unsigned threadCount = DefaultThreadCount());
};

}  // namespace gfx
