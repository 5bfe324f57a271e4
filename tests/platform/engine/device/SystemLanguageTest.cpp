/*
 * Checks that each language value turns into a name and back, and that two of the values keep
 * their numbers.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/SystemLanguage.h"

namespace {

using engine::SystemLanguage;

TEST(SystemLanguageTest, LanguagesAreNamedByTheirValuesBothWays) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
    // Unknown is the last value, so the loop takes 0 to 43. Two languages sharing one name would
    // fail here, as the name could parse back to only one of them.
    for (int value = 0; value <= static_cast<int>(SystemLanguage::Unknown); ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        EXPECT_EQ(engine::ParseSystemLanguage(engine::SystemLanguageName(language)), language) << value;
    }
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::French), "French");
    // Case matters, and a name without a match gives nullopt, not Unknown.
    EXPECT_EQ(engine::ParseSystemLanguage("english"), std::nullopt);
    EXPECT_EQ(engine::ParseSystemLanguage(""), std::nullopt);
}

}  // namespace
