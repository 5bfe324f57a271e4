/*
 * Formats a full name and a sparse one in each listed style and compares the text, including which
 * parts a style leaves out.
 */
#include <gtest/gtest.h>

#include "platform/services/PersonName.h"

namespace {

using services::PersonName;
using services::PersonNameStyle;

TEST(PersonNameTest, EachStyleFormatsItsParts) {
    const PersonName full{"Dr.", "Émile", "Jean", "Zola", "Jr.", "Mimi"};
    const PersonName plain{"", "Ann", "", "Bee", "", ""};
    struct Case {
        PersonNameStyle style;
        const char* full;
        const char* plain;
    };
    const Case cases[] = {
        {PersonNameStyle::Default, "Émile Zola", "Ann Bee"},
        {PersonNameStyle::Medium, "Émile Zola", "Ann Bee"},
        {PersonNameStyle::Short, "Mimi", "Ann"},
        {PersonNameStyle::Long, "Dr. Émile Jean Zola Jr.", "Ann Bee"},
        {PersonNameStyle::Abbreviated, "ÉZ", "AB"},
    };
    // Missing parts must leave no stray spaces. The initial É takes two bytes in UTF-8, so an
    // abbreviation has to cut whole characters.
    for (const Case& c : cases) {
        EXPECT_EQ(full.Formatted(c.style), c.full);
        EXPECT_EQ(plain.Formatted(c.style), c.plain);
    }
    EXPECT_EQ(PersonName{}.Formatted(PersonNameStyle::Long), "");
}

}  // namespace
