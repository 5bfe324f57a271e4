/*
 * Checks a static store with two ways in: a plain key read back through a pointer, and a typed
 * value kept under a key within a context. A missing plain key gives null, while a typed read that
 * finds nothing gives the type's default value.
 */
#include "Framework/Pool/Cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OrvexGames::Cache;

TEST(CacheTest, KeysAndContextsAreKeptUntilFlushed) {
    EXPECT_EQ(Cache::Get("never"), nullptr);
    EXPECT_EQ(Cache::Get(""), nullptr);
    EXPECT_FALSE(Cache::Exists(""));
    Cache::Set("plain", std::string("value"));
    EXPECT_TRUE(Cache::Exists("plain"));
    EXPECT_EQ(std::any_cast<std::string>(*Cache::Get("plain")), "value");

    Cache::Set<int>("Music", 3, "mixerGroups");
    Cache::Set<int>("SFX", 4, "mixerGroups");
    EXPECT_EQ(Cache::Get<int>("Music", "mixerGroups"), 3);
    EXPECT_EQ(Cache::Get<int>("SFX", "mixerGroups"), 4);
    EXPECT_EQ(Cache::Get<int>("Voices", "mixerGroups"), 0);
    // A value of another type, or a context of another type, gives nothing.
    EXPECT_EQ(Cache::Get<int>("plain", ""), 0);
    EXPECT_EQ(Cache::Get<std::string>("Music", "mixerGroups"), "");

    Cache::Clear("plain");
    EXPECT_FALSE(Cache::Exists("plain"));
    // Flush drops the contexts along with their keys, so nothing set here outlives the test.
    Cache::Flush();
    EXPECT_FALSE(Cache::Exists("mixerGroups"));
    EXPECT_EQ(Cache::Get<int>("Music", "mixerGroups"), 0);
}

}  // namespace
