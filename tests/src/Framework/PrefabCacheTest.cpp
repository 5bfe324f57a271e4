/*
 * Checks the Lua functions that preload, instantiate and release prefabs, with the catalog taken
 * from each of two sources. InWorker starts code that may suspend, and ticking lets it go on; Run
 * and ErrorOf execute code outside a worker, where a call that would have to wait raises an error.
 * ErrorOf therefore doubles as a probe: "no error" from InstantiatePrefab means the template is
 * held, the worker message means it is not ready. Such a failed probe is not free, because it
 * still starts an instance that is released on arrival.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "AssetsFixture.h"
#include "platform/engine/scene/GameObject.h"

namespace assets_test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class PrefabCacheTest : public AssetsFixture, public ::testing::WithParamInterface<Source> {
protected:
    // The assets have to be declared before LoadCatalog. The parent is a Lua global that later
    // snippets use.
    PrefabCacheTest() : AssetsFixture(GetParam()) {
        Asset("shell/A", "template", R"({"name": "A"})");
        Asset("shell/B", "template", R"({"name": "B", "children": [{"name": "B1"}]})");
        Asset("game/C", "template", R"({"name": "C"})");
        // This key is in the catalog but its load fails later, unlike shell/Unknown, which is not
        // declared and fails during the call.
        Asset("shell/Missing", "template", "");
        Asset("shell/Prefabs/V.prefab", "template", R"({"name": "V"})");
        LoadCatalog();
        Run("parent = GameObject('Parent').transform");
    }
};

constexpr const char* kOutsideAWorker = "Function called outside a worker!";

TEST_P(PrefabCacheTest, PreloadedTemplatesInstantiateAtOnceAlsoOutsideAWorker) {
    InWorker("PreloadPrefabs({'shell/A', 'shell/B', 'shell/A'}) preloaded = true");
    // Still nil when InWorker returns, which proves that the call suspended. The repeated shell/A
    // in the list does no harm.
    EXPECT_EQ(Run("return tostring(preloaded)"), "nil");
    ASSERT_TRUE(TickUntil("preloaded"));
    EXPECT_EQ(Run(R"(
        PreloadPrefabs('shell/A') PreloadPrefabs({'shell/B', 'shell/A'})
        local a, b = InstantiatePrefab('shell/A'), InstantiatePrefab('shell/B', parent)
        return a.name .. ' ' .. tostring(a.transform.parent) .. ' ' .. b.transform.parent.gameObject.name ..
               ' ' .. b.transform.childCount)"),
              "A nil Parent 1");
    // Neither preloading nor copying a preloaded template goes through the content system, so the
    // count stays at zero.
    EXPECT_EQ(registered, 0);
    EXPECT_TRUE(log.Entries().empty());
}

// Keys are started in order: A is under way when Unknown raises, and B is never reached.
TEST_P(PrefabCacheTest, AKeyThatFailsDuringTheCallRaisesAndTheKeysStartedGoOn) {
    EXPECT_EQ(ErrorOf("PreloadPrefabs({'shell/A', 'shell/Unknown', 'shell/B'})"),
              "PreloadPrefabs: shell/Unknown key failed loaded");
    Tick(8);
    // A's load goes on although the call raised, so the probe succeeds once its template has
    // arrived.
    ASSERT_TRUE(TickUntil([this] { return ErrorOf("InstantiatePrefab('shell/A')") == "no error"; }));
    // The key after the failed one was never started, and nothing resumed anybody.
    EXPECT_EQ(ErrorOf("InstantiatePrefab('shell/B')"), kOutsideAWorker);
    EXPECT_TRUE(log.Entries().empty());
}

// One bad key must not leave the worker suspended for good: it resumes when both loads have ended,
// and A is usable.
TEST_P(PrefabCacheTest, AKeyThatFailsLaterIsLoggedAndTheWorkerStillResumes) {
    InWorker("PreloadPrefabs({'shell/A', 'shell/Missing'}) resumed = true");
    ASSERT_TRUE(TickUntil("resumed"));
    EXPECT_THAT(log.Texts(), Contains("PreloadPrefabs: shell/Missing key failed loaded"));
    EXPECT_EQ(Run("return InstantiatePrefab('shell/A').name"), "A");
    EXPECT_EQ(ErrorOf("InstantiatePrefab('shell/Missing')"), kOutsideAWorker);
}

TEST_P(PrefabCacheTest, InstancesThroughTheContentSystemWaitAndAreReleasedWithTheirTemplate) {
    InWorker("first = InstantiatePrefab('shell/B', parent)");
    EXPECT_EQ(registered, 1);
    ASSERT_TRUE(TickUntil("first ~= nil"));
    // Its template is held by the first instance: the next one is made at once.
    EXPECT_EQ(Run(R"(
        second = InstantiatePrefab('shell/B')
        return first.transform.parent.gameObject.name .. ' ' .. first.transform.childCount .. ' ' ..
               tostring(second.transform.parent))"),
              "Parent 1 nil");
    // The second instance is copied from the held template, so nothing more is registered.
    EXPECT_EQ(registered, 1);
    // Releasing an instance twice, or releasing nil, is allowed and does nothing more.
    Run("ReleasePrefab(first) ReleasePrefab(second) ReleasePrefab(second) ReleasePrefab(nil)");
    Tick();
    // Reading the name of a destroyed object raises, so pcall gives false for both.
    EXPECT_EQ(Run("return tostring(pcall(function() return first.name end)) .. ' ' .. "
                  "tostring(pcall(function() return second.name end))"),
              "false false");
    // With both instances gone the template is no longer held, so a new instance has to wait
    // again.
    EXPECT_EQ(ErrorOf("InstantiatePrefab('shell/B')"), kOutsideAWorker);
}

TEST_P(PrefabCacheTest, AnInstanceThatMustWaitOutsideAWorkerIsReleasedWhenItArrives) {
    EXPECT_EQ(ErrorOf("InstantiatePrefab('shell/A')"), kOutsideAWorker);
    // The call raised, yet its load had already begun.
    EXPECT_EQ(registered, 1);
    // The ticks come first because the probe below gives the same error while the first load is
    // still running.
    Tick(10);
    ASSERT_TRUE(TickUntil([this] { return ErrorOf("InstantiatePrefab('shell/A')") == kOutsideAWorker; }));
    // The last probe started one more instance, which also needs time to arrive and be released.
    Tick(2);
    EXPECT_EQ(engine::GameObject::Find("A"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// ReleasePrefab has to accept a copy of a preloaded template as well as an instance from the
// content system.
TEST_P(PrefabCacheTest, ACopyOfAPreloadedTemplateIsReleasedToo) {
    InWorker("PreloadPrefabs('shell/A') copy = InstantiatePrefab('shell/A')");
    ASSERT_TRUE(TickUntil("copy ~= nil"));
    Run("ReleasePrefab(copy)");
    Tick();
    EXPECT_EQ(Run("return tostring(pcall(function() return copy.name end))"), "false");
}

TEST_P(PrefabCacheTest, FreePreloadedReleasesTheTemplatesAndViewTemplatesOfThePrefix) {
    InWorker("PreloadPrefabs({'shell/A', 'game/C'}) V.Preload('shell/Prefabs/V.prefab') done = true");
    ASSERT_TRUE(TickUntil("done"));
    // Both templates are held now, so neither call needs a worker.
    EXPECT_EQ(ErrorOf("InstantiatePrefab('shell/A') V.Preload('shell/Prefabs/V.prefab')"), "no error");
    Run("FreePreloaded('shell/')");
    // The copy of A made above is still alive: copies of a preloaded template do not keep it
    // loaded, unlike instances from the content system.
    EXPECT_EQ(ErrorOf("InstantiatePrefab('shell/A')"), kOutsideAWorker);
    EXPECT_NE(ErrorOf("V.Preload('shell/Prefabs/V.prefab')"), "no error");
    // The key game/C does not begin with shell/, so its template stays.
    EXPECT_EQ(Run("return InstantiatePrefab('game/C').name"), "C");
    Run("FreePreloaded('')");
    EXPECT_EQ(ErrorOf("InstantiatePrefab('game/C')"), kOutsideAWorker);
    // And it loads again.
    InWorker("again = InstantiatePrefab('shell/A')");
    EXPECT_TRUE(TickUntil("again ~= nil"));
}

// Each test of the suite runs once per source and must behave the same with both.
INSTANTIATE_TEST_SUITE_P(Catalogs, PrefabCacheTest, ::testing::Values(Source::Folder, Source::Server));

// Wrong arguments of both key-list functions and of the instantiation.
class KeyListArgumentsTest : public AssetsFixture {};

// List positions in the messages count from 1, as in Lua: in {'a', 5} the wrong element is
// arg0[2].
TEST_F(KeyListArgumentsTest, WrongKeysRaiseTheMessagesOfTheFunction) {
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"PreloadPrefabs({'a', 5})", "PreloadPrefabs element arg0[2] is not a string; value: 5"},
        {"PreloadPrefabs({'a', {}})", "PreloadPrefabs element arg0[2] is not a string; value: table"},
        {"PreloadPrefabs(5)", "PreloadPrefabs element arg0 should array of string or string; value 5"},
        {"PreloadPrefabs()", "PreloadPrefabs element arg0 should array of string or string; value nil"},
        {"LoadSprites({true})", "LoadSprites element arg0[1] is not a string; value: true"},
        {"LoadSprites(false)", "LoadSprites element arg0 should array of string or string; value false"},
        {"InstantiatePrefab(5)", "test:1: bad argument #1 to 'InstantiatePrefab' (string expected, got number)"},
        {"InstantiatePrefab('a', 5)", "test:1: bad argument #2 to 'InstantiatePrefab' (engine.Transform expected, got number)"},
        {"InstantiatePrefab('a', destroyed)", "bad argument #2 to 'InstantiatePrefab' (the parent transform was destroyed)"},
    };
    // The Lua variable outlives its object. After the tick it still has the type of a transform,
    // so it passes the type check and reaches the message for a destroyed parent.
    Run("destroyed = GameObject('t').transform GameObject.Destroy(destroyed.gameObject)");
    Tick();
    for (const auto& one : cases) EXPECT_EQ(ErrorOf(one.code), one.message) << one.code;
    // Nothing to load: no worker needed.
    EXPECT_EQ(ErrorOf("PreloadPrefabs({}) LoadSprites({})"), "no error");
}

}  // namespace
}  // namespace assets_test
