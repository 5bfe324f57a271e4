#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/resources/Texture.h"
#include "platform/engine/values/Color.h"

namespace engine {

// A texture that cameras draw into: RGBA colour of 8 bits per channel (rows
// from the top down, like Texture2D) and an 8-bit stencil per pixel. The
// depth and colour-space settings are recorded; headless drawing keeps no
// depth and blends the stored 8-bit values as they are.
class RenderTexture final : public Texture {
public:
    // A size that Texture2D does not allow throws std::invalid_argument.
    RenderTexture(int width, int height, int depthBits = 24, bool sRGB = true);

    int depth() const noexcept { return depthBits_; }
    bool sRGB() const noexcept { return sRGB_; }

    // Whether the pixels are held; false after Release until the next drawing or read.
    bool IsCreated() const noexcept { return !colour_.empty(); }
    // Allocates transparent black pixels and a zero stencil when released.
    void Create();
    // Frees the pixels; the texture can be created again.
    void Release();

    // Creates the pixels when needed.
    std::vector<std::uint8_t>& colour();
    std::vector<std::uint8_t>& stencil();
    const std::vector<std::uint8_t>& colour() const noexcept { return colour_; }
    const std::vector<std::uint8_t>& stencil() const noexcept { return stencil_; }

    // Every pixel to `clearColour` (channels clamped to 0 to 1); the stencil to 0.
    void Clear(Color clearColour);
    void ClearStencil();

protected:
    void ReleaseContents() override { Release(); }

private:
    int depthBits_;
    bool sRGB_;
    std::vector<std::uint8_t> colour_;
    std::vector<std::uint8_t> stencil_;
};

}  // namespace engine
