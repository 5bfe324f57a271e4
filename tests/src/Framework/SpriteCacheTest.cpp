/*
 * Loads sprites from Lua by key and follows a request from the waiting worker to the finished
 * table, then into the cache. A load that still has work to do needs a worker and ticks, while
 * cached keys are answered at once, even outside one. The tests use that difference to tell
 * whether a key is cached. The suite runs once for each of the two catalog sources.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AssetsFixture.h"

namespace assets_test {
namespace {

using ::testing::Contains;

class SpriteCacheTest : public AssetsFixture, public ::testing::WithParamInterface<Source> {
protected:
    SpriteCacheTest() : AssetsFixture(GetParam()) {
        Asset("a/x", "sprite", R"({"width": 64, "height": 32})");
        Asset("b/y", "sprite", R"({"width": 8, "height": 8})");
        Asset("a/missing", "sprite", "");
        // Comes after the Asset calls, so that the catalog is loaded with the three keys already
        // in place.
        LoadCatalog();
    }
};

constexpr const char* kOutsideAWorker = "Function called outside a worker!";

// The sizes of the sprites in the table `name`, in key order.
constexpr const char* kSizes = R"(
    local function size(key) local s = loaded[key] return s and (key .. '=' .. s.rect.width) or '' end
    return size('a/x') .. ' ' .. size('b/y') .. ' ' .. size('a/missing'))";

TEST_P(SpriteCacheTest, ATableOfEveryKeyOnceTheLastLoadHasEnded) {
    InWorker("loaded = LoadSprites('a/x')");
    ASSERT_TRUE(TickUntil("loaded ~= nil"));
    // Cleared so that the next TickUntil waits for the second load and is not satisfied by the
    // first table. By now a/x is cached and b/y is not, which makes the next request a mixed one.
    Run("loaded = nil");
    InWorker("loaded = LoadSprites({'a/x', 'b/y'})");
    EXPECT_EQ(Run("return tostring(loaded)"), "nil");
    ASSERT_TRUE(TickUntil("loaded ~= nil"));
    // The trailing space is the separator before a/missing, which was not requested and adds no
    // text.
    EXPECT_EQ(Run(kSizes), "a/x=64 b/y=8 ");
    // All cached: at once, also outside a worker.
    EXPECT_EQ(Run(std::string("loaded = LoadSprites({'b/y', 'a/x'})") + kSizes), "a/x=64 b/y=8 ");
    // Though a/x is cached, it is absent here: the table holds the requested keys, not the cache's
    // content.
    EXPECT_EQ(Run(std::string("loaded = LoadSprites('b/y')") + kSizes), " b/y=8 ");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_P(SpriteCacheTest, AKeyThatFailsLaterIsLoggedAndTheOthersStillArrive) {
    InWorker("loaded = LoadSprites({'a/missing', 'b/y'})");
    ASSERT_TRUE(TickUntil("loaded ~= nil"));
    EXPECT_EQ(Run(kSizes), " b/y=8 ");
    EXPECT_THAT(log.Texts(), Contains("LoadSprites: a/missing key failed loaded"));
}

TEST_P(SpriteCacheTest, UnloadSpritesReleasesTheKeysOfThePrefix) {
    Run("UnloadSprites('')");
    InWorker("loaded = LoadSprites({'a/x', 'b/y'})");
    ASSERT_TRUE(TickUntil("loaded ~= nil"));
    Run("UnloadSprites('a/')");
    // Outside a worker only a cached key succeeds, so "no error" proves that b/y survived the
    // unloading of a/, and the error below proves that a/x did not.
    EXPECT_EQ(ErrorOf("LoadSprites('b/y')"), "no error");
    EXPECT_EQ(ErrorOf("LoadSprites('a/x')"), kOutsideAWorker);
}

INSTANTIATE_TEST_SUITE_P(Catalogs, SpriteCacheTest, ::testing::Values(Source::Folder, Source::Server));

}  // namespace
}  // namespace assets_test
