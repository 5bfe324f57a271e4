/*
 * Checks how a texture is read at fractional coordinates. Coordinates are scaled to texels and
 * blended between the nearest centres, and the wrap mode decides what lies past the edges. Plain
 * textures and render textures are both sampled, and a missing or destroyed one reads as white,
 * which leaves a tint unchanged.
 */
#include "platform/gfx/TextureSampler.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/resources/Texture2D.h"

namespace gfx_test {
namespace {

using engine::Color;
using engine::Texture2D;
using engine::TextureWrapMode;
using gfx::TextureSampler;

// 2 × 1: a black texel on the left, a white one on the right, both opaque.
std::shared_ptr<Texture2D> BlackWhite() {
    return std::make_shared<Texture2D>(2, 1, std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 255});
}

TEST(TextureSamplerTest, BilinearBetweenTexelCentresWithClampAndRepeat) {
    const auto texture = BlackWhite();
    struct Case {
        TextureWrapMode mode;
        float u;
        float expected;
    };
    // With two texels, the position is u * 2 - 0.5, counted from the left centre. For 0.375 that
    // is 0.25, a quarter of the way to white. For 0 it is -0.5: clamping holds the black texel,
    // while repeating mixes it equally with the white one.
    const Case cases[] = {
        {TextureWrapMode::Clamp, 0.25f, 0.0f},   // the left texel's centre
        {TextureWrapMode::Clamp, 0.75f, 1.0f},   // the right one's
        {TextureWrapMode::Clamp, 0.5f, 0.5f},    // half way
        {TextureWrapMode::Clamp, 0.375f, 0.25f},
        {TextureWrapMode::Clamp, 0.0f, 0.0f},    // held at the edge
        {TextureWrapMode::Clamp, -3.0f, 0.0f},
        {TextureWrapMode::Clamp, 1.0f, 1.0f},
        {TextureWrapMode::Repeat, 0.0f, 0.5f},   // between the right texel and the left one again
        {TextureWrapMode::Repeat, 1.25f, 0.0f},
        {TextureWrapMode::Repeat, -0.25f, 1.0f},
        {TextureWrapMode::Repeat, 1000.75f, 1.0f},
    };
    for (const Case& c : cases) {
        // A single row has its centre at 0.5, so only u affects the result.
        const Color sampled = TextureSampler(texture.get(), c.mode).Sample(c.u, 0.5f);
        EXPECT_NEAR(sampled.r, c.expected, 1e-4) << "u " << c.u << " mode " << static_cast<int>(c.mode);
        EXPECT_NEAR(sampled.a, 1.0f, 1e-4);
    }
}

TEST(TextureSamplerTest, RowsRunDownFromTheFirstAndTheTextureWrapModeApplies) {
    // 1 × 2: red in the first row, blue in the second.
    auto texture = std::make_shared<Texture2D>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    EXPECT_EQ(TextureSampler(texture.get()).Sample(0.5f, 0.25f), Color::red());
    EXPECT_EQ(TextureSampler(texture.get()).Sample(0.5f, 0.75f), Color::blue());
    texture->SetWrapMode(TextureWrapMode::Repeat);
    // No mode is passed, so the texture's own applies: 1.25 wraps to 0.25, the red row. Clamping
    // would have given blue.
    EXPECT_EQ(TextureSampler(texture.get()).Sample(0.5f, 1.25f), Color::red());
}

TEST(TextureSamplerTest, RenderTexturesSampleTheirPixelsAndMissingTexturesAreWhite) {
    engine::RenderTexture target(2, 2);
    target.Clear(Color::green());
    EXPECT_EQ(TextureSampler(&target).Sample(0.3f, 0.6f), Color::green());
    EXPECT_EQ(TextureSampler(nullptr).Sample(0.3f, 0.6f), Color::white());
    const auto destroyed = BlackWhite();
    // The pointer stays valid after this, so the sampler has to notice the destroyed state and not
    // just a null.
    destroyed->Destroy();
    EXPECT_EQ(TextureSampler(destroyed.get()).Sample(0.3f, 0.6f), Color::white());
}

}  // namespace
}  // namespace gfx_test
