/*
 * Checks from Lua and C++ that a font list loaded from the fixture's template finds fonts by
 * exact, case-sensitive name and gives nil for an unknown one.
 */
#include "Framework/Graphics/FontList.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "tests/src/Framework/Graphics/UrlMediaFixture.h"

namespace media_test {
namespace {

using orvex::Framework::Graphics::FontList;

class FontListTest : public UrlMediaFixture {};

TEST_F(FontListTest, GetFindsTheFirstFontOfExactlyThatName) {
    EXPECT_EQ(Run("return tostring(view('Fonts'))"), "Fonts (FontList)");
    EXPECT_EQ(Run("return view('Fonts'):Get('Title').name .. ' ' .. #view('Fonts').Fonts"), "Title 3");
    EXPECT_EQ(Run("return tostring(view('Fonts'):Get('title')) .. ' ' .. tostring(view('Fonts'):Get('Missing'))"),
              "nil nil");
    const auto* fonts = engine::GameObject::Find("Media")->transform()->Find("Fonts")->GetComponent<FontList>();
    // "Body" stands at positions 0 and 2 of the list. Comparing the pointers shows that the first
    // is returned.
    EXPECT_EQ(fonts->Get("Body"), fonts->Fonts[0]);
    EXPECT_EQ(Run("return tostring(_G['orvex.Framework.Graphics.FontList'] ~= nil)"), "true");
}

}  // namespace
}  // namespace media_test
