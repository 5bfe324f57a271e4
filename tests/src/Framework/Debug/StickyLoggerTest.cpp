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
    EXPECT_EQ(refreshed, 2);
    logger.Set("a", std::string("again"));
    EXPECT_EQ(Contents(logger), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "again"}}));
    logger.Clear();
    EXPECT_TRUE(logger.Entries().empty());
    EXPECT_EQ(refreshed, 2);
}

}  // namespace
