/*
 * Checks that colour text parses to the right channel values and that refused text leaves the
 * caller's colour alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/values/ColorText.h"

namespace {

using engine::Color;

TEST(ColorTextTest, ReadsHexadecimalFormsAndNames) {
    struct Case {
        const char* text;
        Color color;
    };
    // A short form doubles each digit: the 8 in #0F08 reads as 0x88, which is 136 of 255. Names
    // may be capitalised, as Grey is.
    for (const Case& c : {
             Case{"#FF0000", {1, 0, 0, 1}},
             Case{"#00ff0080", {0, 1, 0, 128 / 255.0f}},
             Case{"#F0F", {1, 0, 1, 1}},
             Case{"#0F08", {0, 1, 0, 136 / 255.0f}},
             Case{"#336699", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
             Case{"red", {1, 0, 0, 1}},
             Case{"Grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
             Case{"darkblue", {0, 0, 160 / 255.0f, 1}},
         }) {
        Color color;
        ASSERT_TRUE(engine::TryParseColorText(c.text, color)) << c.text;
        EXPECT_EQ(color, c.color) << c.text;
    }
}

TEST(ColorTextTest, RefusesOtherTextAndLeavesTheColour) {
    for (const char* text : {"", "#", "FF0000", "#FF00000", "#GG0000", "#12345", "reddish", " red"}) {
        // Starts from a value that differs from the default, so that even a partial write by a
        // failed parse shows.
        Color color(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_FALSE(engine::TryParseColorText(text, color)) << text;
        EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 0.5f)) << text;
    }
}

}  // namespace
