/*
 * Checks the keyed list that StickyLogger keeps, ordered from the least to the most recently set
 * entry. Setting a key moves or adds its entry at the end, and the limit takes entries from the
 * front. The tests read keys and texts through Entries, and count Refreshed calls where a deletion
 * should raise it.
 */
#include "Framework/Debug/StickyLogger.h"

#include <gtest/gtest.h>

namespace {

using orvex::Framework::Debug::StickyLogger;

std::vector<std::pair<std::string, std::string>> Contents(const StickyLogger& logger) {
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& entry : logger.Entries()) contents.emplace_back(entry.Key, entry.Text());
    return contents;
}

TEST(StickyLoggerTest, SettingAKeyAgainMovesItsEntryToTheEnd) {
    StickyLogger logger;
    logger.Set("a", std::string("1"));
    logger.Set("b", std::string("2"));
    // The address is kept across the next Set, so the check at the end can tell a moved entry from
    // a new one with equal contents.
    const auto* first = &logger.Entries().front();
    logger.Set("a", std::string("3"));
    EXPECT_EQ(Contents(logger), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "3"}}));
    EXPECT_EQ(&logger.Entries().back(), first);  // the same entry object, moved
}

TEST(StickyLoggerTest, DeleteRemovesThatEntryAndRaisesRefreshed) {
    StickyLogger logger;
    int refreshed = 0;
    logger.Refreshed.push_back([&] { ++refreshed; });
    logger.Set("a", std::string("1"));
    logger.Set("b", std::string("2"));
    logger.Delete(&logger.Entries().front());
    logger.Delete(nullptr);
    // Both Delete calls count, the one with null too, although it removes nothing. Set and Clear
    // leave the count alone, as the second check shows.
    EXPECT_EQ(refreshed, 2);
    logger.Set("a", std::string("again"));
    EXPECT_EQ(Contents(logger), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "again"}}));
    logger.Clear();
    EXPECT_TRUE(logger.Entries().empty());
    EXPECT_EQ(refreshed, 2);
}

TEST(StickyLoggerTest, TheLeastRecentlySetEntriesGoPastTheLimit) {
    StickyLogger logger;
    for (std::size_t i = 0; i < StickyLogger::kMaxEntries; ++i) logger.Set("key " + std::to_string(i), std::string("x"));
    // Moves "key 0" behind the others, so "key 1" is at the front when "new" exceeds the limit and
    // pushes it out.
    logger.Set("key 0", std::string("set again"));
    logger.Set("new", std::string("y"));
    ASSERT_EQ(logger.Entries().size(), StickyLogger::kMaxEntries);
    EXPECT_EQ(logger.Entries().front().Key, "key 2");  // "key 1" was the least recently set
    EXPECT_EQ(logger.Entries().back().Key, "new");
    logger.Set("key 1", std::string("back"));
    EXPECT_EQ(logger.Entries().size(), StickyLogger::kMaxEntries);
    EXPECT_EQ(logger.Entries().back().Text(), "back");
}

TEST(StickyLoggerTest, ALongTextIsCutToTheLimitOnACharacterBoundary) {
    StickyLogger logger;
    const std::string fits(StickyLogger::kMaxTextBytes, 'a');
    logger.Set("fits", fits);
    EXPECT_EQ(logger.Entries().back().Text(), fits);

    // "é" is two bytes; the cut must not split one.
    std::string accents;
    while (accents.size() <= StickyLogger::kMaxTextBytes) accents += "\xC3\xA9";
    logger.Set("long", accents);
    const std::string& cut = logger.Entries().back().Text();
    EXPECT_LE(cut.size(), StickyLogger::kMaxTextBytes);
    // The dots take three bytes, and stepping back to a whole two-byte character can cost one
    // more, hence at most four below the limit.
    EXPECT_GE(cut.size(), StickyLogger::kMaxTextBytes - 4);
    ASSERT_TRUE(cut.ends_with("..."));
    EXPECT_EQ(cut.substr(0, cut.size() - 3), accents.substr(0, cut.size() - 3));
    // The byte before the dots is the second half of "é", so the last character kept is whole.
    EXPECT_EQ(static_cast<unsigned char>(cut[cut.size() - 4]), 0xA9);
}

}  // namespace
