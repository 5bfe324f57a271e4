#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/values/Color.h"

namespace gfx {

// What a draw gives a shader besides its material: the texture and tint of a
// sprite renderer (none for meshes).
struct DrawInputs {
    const engine::Material* material = nullptr;
    const engine::Texture* rendererTexture = nullptr;
    engine::Color rendererColour = engine::Color::white();
};

// One pixel to shade: the interpolated texture coordinate and the pixel's
// place on the target (0 to 1 from the left and from the top).
struct FragmentInput {
    float u;
    float v;
    float screenU;
    float screenV;
};

// Per draw: whether the stencil must equal `reference` for a pixel to be
// drawn, whether a drawn pixel's stencil becomes `reference`, and whether it
// writes colour (alpha-blended over the target) at all.
struct StencilState {
    bool testEqual = false;
    bool write = false;
    bool writesColour = true;
    std::uint8_t reference = 0;
};

// A shader program ready for one draw: the stencil use and the colour of a
// pixel; `shade` returns false to discard the pixel. A draw whose program has
// no `shade` draws nothing.
struct PreparedShader {
    StencilState stencil;
    std::function<bool(const FragmentInput&, engine::Color&)> shade;
    // The mesh's positions are the target's own coordinates (x and y from -1 to
    // 1, y up), whatever the object's transform and the camera: a quad from -1
    // to 1 covers the whole target.
    bool positionsOnTarget = false;
};

}  // namespace gfx
