/*
 * Builds what one draw needs to colour its pixels: a stencil rule and a function from fragment to
 * colour. Prepare finds the builder for the shader name in a fixed table; the builder reads the
 * material once and captures colours and samplers by value, so later material changes do not reach
 * a prepared shader. The samplers still read the textures' own pixels, which must stay in place
 * until the draw ends. Mask writes the stencil value that the paint builders later test for.
 */
#include "platform/gfx/ShaderLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/gfx/TextureSampler.h"

namespace gfx {

namespace {

using engine::Color;
using engine::Material;

constexpr float kMaskAlphaThreshold = 0.5f;

// Masks and paints both get their reference here, so equal settings meet in the same byte. The
// value is rounded and held to the byte's range: 2.6 becomes 3 and 300 becomes 255.
std::uint8_t StencilOf(const Material& material) {
    const float value = material.GetFloat("_StencilMask");
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// A drawing material's "_Visible": drawn unless set to something other than 1.
bool Visible(const Material& material) {
    return material.GetFloat("_Visible") == 1.0f;
}

// Paint tests the stencil without writing it, so any number of strokes can use one mask.
StencilState MatchingStencil(const Material& material) {
    return {.testEqual = true, .write = false, .writesColour = true, .reference = StencilOf(material)};
}

PreparedShader Sprite(const DrawInputs& in) {
    TextureSampler texture(in.rendererTexture);
    const Color tint = in.rendererColour;
    return {{}, [texture, tint](const FragmentInput& f, Color& out) {
                const Color texel = texture.Sample(f.u, f.v);
                out = {texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a};
                return true;
            }};
}

PreparedShader Mask(const DrawInputs& in) {
    // A sprite's own texture gives the shape; a mesh has none, so its material's main texture is
    // used.
    const engine::Texture* shape = in.rendererTexture ? in.rendererTexture : in.material->mainTexture().get();
    TextureSampler texture(shape);
    StencilState stencil{.testEqual = false, .write = true, .writesColour = false, .reference = StencilOf(*in.material)};
    return {stencil, [texture](const FragmentInput& f, Color& out) {
                out = texture.Sample(f.u, f.v);
                // The colour is never written; its alpha decides whether the pixel is marked. A
                // stored alpha of 128 (0.502) passes and 127 (0.498) is discarded.
                return out.a >= kMaskAlphaThreshold;
            }};
}

// Paint of one colour through the alpha of the shape texture.
PreparedShader ShapedPaint(const DrawInputs& in) {
    if (!Visible(*in.material)) return {};
    TextureSampler shape(in.material->mainTexture().get());
    const Color paint = in.material->color();
    return {MatchingStencil(*in.material), [shape, paint](const FragmentInput& f, Color& out) {
                out = paint;
                out.a *= shape.Sample(f.u, f.v).a;
                // Pixels with no alpha are discarded, which saves a blend that would change
                // nothing.
                return out.a > 0;
            }};
}

PreparedShader TextureBrush(const DrawInputs& in) {
    if (!Visible(*in.material)) return {};
    TextureSampler shape(in.material->mainTexture().get());
    // The pattern repeats whatever wrap mode its texture has, since the scaled coordinates below
    // can go past 1.
    TextureSampler pattern(in.material->GetTexture("_FillText").get(), engine::TextureWrapMode::Repeat);
    const Color paint = in.material->color();
    const engine::Vector4 repeat = in.material->GetVector("_UVFactor");
    return {MatchingStencil(*in.material), [shape, pattern, paint, repeat](const FragmentInput& f, Color& out) {
                // The pattern is placed by the pixel's position on the target, not by the shape's
                // coordinates, so separate strokes continue one pattern. With a repeat of 4, one
                // tile spans a quarter of the target.
                const Color texel = pattern.Sample(f.screenU * repeat.x, f.screenV * repeat.y);
                out = {texel.r * paint.r, texel.g * paint.g, texel.b * paint.b,
                       texel.a * paint.a * shape.Sample(f.u, f.v).a};
                return out.a > 0;
            }};
}

PreparedShader Fill(const DrawInputs& in) {
    if (!Visible(*in.material)) return {};
    const Color paint = in.material->color();
    return {MatchingStencil(*in.material), [paint](const FragmentInput&, Color& out) {
                out = paint;
                return true;
            }};
}

PreparedShader Flattened(const DrawInputs& in) {
    if (!Visible(*in.material)) return {};
    TextureSampler background(in.material->mainTexture().get());
    // Ignores the stencil and discards no pixel, but the background is still blended by its own
    // alpha.
    return {.stencil = {},
            .shade = [background](const FragmentInput& f, Color& out) {
                out = background.Sample(f.u, f.v);
                return true;
            },
            .positionsOnTarget = true};
}

using Program = PreparedShader (*)(const DrawInputs&);
constexpr std::array<std::pair<std::string_view, Program>, 7> kPrograms = {{
    {ShaderLibrary::kSprite, &Sprite},
    {ShaderLibrary::kMask, &Mask},
    {ShaderLibrary::kSolidBrush, &ShapedPaint},
    {ShaderLibrary::kTextureBrush, &TextureBrush},
    {ShaderLibrary::kScatterBrush, &ShapedPaint},
    {ShaderLibrary::kFill, &Fill},
    {ShaderLibrary::kFlattened, &Flattened},
}};

}  // namespace

PreparedShader ShaderLibrary::Prepare(std::string_view shaderName, const DrawInputs& inputs) {
    // The builders use the material without checking it, so null has to stop here. The empty
    // result has no shade function, which callers take as nothing to draw.
    if (inputs.material == nullptr) return {};
    for (const auto& [name, program] : kPrograms) {
        if (name == shaderName) return program(inputs);
    }
    return {};
}

}  // namespace gfx
