#pragma once

#include <string_view>

#include "platform/gfx/ShaderProgram.h"

namespace gfx {

// The shader programs by shader name. Their colour rules are in docs/drawing.md:
//   "Sprites/Default"       sprite texture × renderer tint
//   "Drawing/Mask"          marks the stencil where the sprite is opaque, draws no colour
//   "Drawing/SolidBrush"    brush colour through the shape's alpha, where the stencil matches
//   "Drawing/TextureBrush"  a repeated pattern tinted by the brush colour, likewise
//   "Drawing/ScatterBrush"  as the solid brush (the spray and scatter brushes)
//   "Drawing/Fill"          the brush colour, where the stencil matches
//   "Drawing/Flattened"     the background texture as it is
// A material whose "_Visible" is set to other than 1 draws nothing with the
// drawing programs. Unknown shaders draw nothing.
class ShaderLibrary {
public:
    static constexpr const char* kSprite = "Sprites/Default";
    static constexpr const char* kMask = "Drawing/Mask";
    static constexpr const char* kSolidBrush = "Drawing/SolidBrush";
    static constexpr const char* kTextureBrush = "Drawing/TextureBrush";
    static constexpr const char* kScatterBrush = "Drawing/ScatterBrush";
    static constexpr const char* kFill = "Drawing/Fill";
    static constexpr const char* kFlattened = "Drawing/Flattened";

    static PreparedShader Prepare(std::string_view shaderName, const DrawInputs& inputs);
};

}  // namespace gfx
