/*
 * Checks that a sprite made from a 200 by 100 texture spans all of it, takes over its name and
 * reports its pivot in pixels, with the centre (100, 50) as the default. A null texture is refused
 * with an exception.
 */
#include "platform/gfx/TextureSprite.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gfx_test {
namespace {

TEST(GfxTextureSprite, CoversTheWholeTextureAroundItsPivot) {
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    texture->SetName("photo");
    const auto centred = gfx::TextureSprite::Create(texture);
    EXPECT_EQ(centred->texture(), texture);
    EXPECT_EQ(centred->rect().size(), engine::Vector2(200, 100));
    EXPECT_EQ(centred->pivot(), engine::Vector2(100, 50));
    EXPECT_EQ(centred->name(), "photo");
    const auto corner = gfx::TextureSprite::Create(texture, engine::Vector2(0, 0), 50);
    EXPECT_EQ(corner->pivot(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(corner->pixelsPerUnit(), 50);
    EXPECT_THROW(gfx::TextureSprite::Create(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace gfx_test
