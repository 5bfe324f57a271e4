/*
 * Runs the static asset pool against real prefab and map files, so a test passes through the
 * pool's own loading and not through a mock. The fixture writes the files, sets the data path and
 * then initialises the pool. Tests take objects with Get, hand them back with Recycle, and read
 * how many are parked from the pool entry of that id. The pool is reached through static calls, so
 * the exact counts hold only if each test begins with empty pools.
 */
#include "Framework/Pool/AssetPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Framework/Events/GameEvent.h"
#include "Framework/Pool/AssetPoolExtensionMethods.h"
#include "Framework/Pool/AssetPoolStatEvent.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/Object.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace {

using OrvexGames::AssetPool;
using OrvexGames::AssetPoolItemCategory;
using ::testing::ElementsAre;

// Built-in resources with a pool map: "coin" (GAME) and its second
// definition, "card" (UI, two made in advance) whose template shares the
// coin's name, and "ghost", whose template is missing.
class AssetPoolTest : public testing_support::ShellEngine {
protected:
    // The files are written before SetDataPath and Init, so the map and the prefabs are in place
    // whenever the pool reads them.
    AssetPoolTest() {
        folder.Write("Resources/Pooled/Coin.prefab", R"({"name": "Coin", "children": [{"name": "Shine"}]})");
        // Position and anchors differ from zero here, so a restore that merely cleared the values
        // would be noticed.
        folder.Write("Resources/Pooled/Card.prefab",
                     R"({"name": "Coin", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [4, 5]}})");
        folder.Write("Resources/Data/AssetPoolMap.asset", R"({"id": "test", "data": [
            {"resourcePath": "Pooled/Coin", "id": "coin", "category": "GAME"},
            {"resourcePath": "Pooled/Card", "id": "coin", "category": "UI"},
            {"resourcePath": "Pooled/Card", "id": "card", "category": "UI", "preAllocateCount": 2},
            {"resourcePath": "Pooled/Missing", "id": "ghost", "category": "GAME", "preAllocateCount": 3}]})");
        engine::Application::SetDataPath(folder.Path().string());
        AssetPool::Init();
    }

    // The id has to be in the map, since the entry is dereferenced without a check.
    static OrvexGames::AssetPoolItem& Pool(const std::string& id) { return *AssetPool::GetAllocationPool()->at(id); }

    testing_support::TemporaryFolder folder;
};

// If a later entry replaced an earlier one, "coin" would show Pooled/Card and UI here.
TEST_F(AssetPoolTest, TheFirstDefinitionOfAnIdCounts) {
    EXPECT_EQ(Pool("coin").resourcePath, "Pooled/Coin");
    EXPECT_EQ(Pool("coin").category, AssetPoolItemCategory::GAME);
    EXPECT_EQ(AssetPool::GetPoolContainerTransform()->gameObject()->name(), "AssetPool");
}

TEST_F(AssetPoolTest, ARecycledObjectComesBackWithItsValuesRestored) {
    engine::GameObject* coin = AssetPool::Get("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    // Get hands the object out inactive, so the caller has to activate it.
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(AssetPool::ResolvePoolID(coin), "coin");
    coin->transform()->SetPosition({7, 8, 9});
    coin->transform()->SetLocalScale({2, 2, 2});
    AssetPool::Recycle(coin);
    // The second call must change nothing: an object parked twice could be handed to two callers.
    AssetPool::Recycle(coin);
    EXPECT_EQ(Pool("coin").PoolCount(), 1);
    EXPECT_EQ(coin->transform()->parent(), AssetPool::GetPoolContainerTransform());
    EXPECT_EQ(AssetPool::Get("coin"), coin);
    // The changed position (7, 8, 9) and scale of 2 are back at 0 and 1 by the time Get returns.
    EXPECT_FLOAT_EQ(coin->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(coin->transform()->localScale().x, 1);
}

// Both templates are named "Coin", so defaults stored by template name would mix the two pools.
// The card must come back with its own position y of 5 and anchor y of 1.
TEST_F(AssetPoolTest, DefaultsAreKeptPerPoolThoughTheTemplatesShareAName) {
    engine::GameObject* coin = AssetPool::Get("coin");
    engine::GameObject* card = AssetPool::Get("card");
    ASSERT_NE(card, nullptr);
    AssetPool::Recycle(coin);
    AssetPool::Recycle(card);
    EXPECT_EQ(AssetPool::Get("card"), card);
    auto* rect = dynamic_cast<engine::RectTransform*>(card->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 5);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 1);
}

// The object is destroyed while it is parked. Get has to drop that dead entry and make a new
// object, which leaves the pool empty.
TEST_F(AssetPoolTest, GetNeverHandsOutADestroyedObject) {
    engine::GameObject* first = AssetPool::Get("coin");
    AssetPool::Recycle(first);
    engine::Object::DestroyImmediate(first);
    engine::GameObject* next = AssetPool::Get("coin");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->name(), "Coin");
    EXPECT_EQ(Pool("coin").PoolCount(), 0);
}

TEST_F(AssetPoolTest, PoolIdsOfDestroyedObjectsArePruned) {
    engine::GameObject* kept = AssetPool::Get("coin");
    // None of these 200 objects is recycled, so without pruning the map would hold 201 ids. The
    // limit of 64 lets the pool prune now and then instead of on every call.
    for (int i = 0; i < 200; ++i) engine::Object::DestroyImmediate(AssetPool::Get("coin"));
    EXPECT_LE(AssetPool::instance()->poolIDMap.size(), 64u);
    EXPECT_EQ(AssetPool::ResolvePoolID(kept), "coin");
}

// The second PreAllocate must not add to the first: two cards, not four. Releasing the memory
// makes the category ready to be filled again.
TEST_F(AssetPoolTest, PreAllocationHappensOncePerReleaseAndMissingTemplatesMakeNothing) {
    AssetPool::PreAllocate(AssetPoolItemCategory::UI);
    AssetPool::PreAllocate(AssetPoolItemCategory::UI);
    EXPECT_EQ(Pool("card").PoolCount(), 2);
    // An object made in advance still has the clone suffix, while the objects from Get whose names
    // are checked above do not.
    EXPECT_EQ(AssetPool::GetPoolContainerTransform()->GetChild(0)->gameObject()->name(), "Coin(Clone)");
    AssetPool::ReleaseMemory(AssetPoolItemCategory::UI);
    EXPECT_EQ(Pool("card").PoolCount(), 0);
    AssetPool::PreAllocate(AssetPoolItemCategory::UI);
    EXPECT_EQ(Pool("card").PoolCount(), 2);
    AssetPool::PreAllocate(AssetPoolItemCategory::GAME);
    // Three were asked for, but without a template none can be made.
    EXPECT_EQ(Pool("ghost").PoolCount(), 0);
    EXPECT_EQ(AssetPool::Get("ghost"), nullptr);
}

TEST_F(AssetPoolTest, TheDelayedReleaseWaitsTwoFrames) {
    AssetPool::PreAllocate(AssetPoolItemCategory::UI);
    Frame(0.1f);
    AssetPool::ReleaseMemoryAsync(AssetPoolItemCategory::UI);
    Frame(0.1f);
    // One frame after the request the pool is still full; the three frames that follow are enough
    // to empty it.
    EXPECT_EQ(Pool("card").PoolCount(), 2);
    Frames(3, 0.1f);
    EXPECT_EQ(Pool("card").PoolCount(), 0);
}

TEST_F(AssetPoolTest, RecycleChildrenParksEveryPooledChild) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    for (int i = 0; i < 3; ++i) AssetPool::Get("coin")->transform()->SetParent(holder->transform());
    // Parking an object takes it out of the holder while the children are being walked. A rising
    // index over the live list would park the first and third child and skip the second.
    OrvexGames::AssetPoolExtensionMethods::RecycleChildren(holder);
    EXPECT_EQ(Pool("coin").PoolCount(), 3);
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

TEST_F(AssetPoolTest, TheLogNamesUnknownPoolsAndStatsAreSentWhenEnabled) {
    EXPECT_EQ(AssetPool::Get("nothing"), nullptr);
    engine::GameObject* coin = AssetPool::Get("coin");
    // The coin is still out when its pool disappears, so Recycle finds an id but no pool and logs
    // that.
    AssetPool::GetAllocationPool()->erase("coin");
    AssetPool::Recycle(coin);
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    AssetPool::Recycle(stranger);
    // The match is exact: recycling the stranger, which came from no pool, logs nothing.
    EXPECT_THAT(log.Texts(), ElementsAre("No pool definition found for: nothing", "NO KEY FOR coin"));

    std::vector<std::string> stats;
    // Just these two types are listened for, so one Get and one Recycle should leave exactly two
    // entries.
    OrvexGames::GameEvent::On<OrvexGames::AssetPoolStatEvent>(
        stranger, std::vector<std::string>{"READ", "RECYCLE"},
        [&stats](const OrvexGames::AssetPoolStatEvent& e) { stats.push_back(*e.type); });
    AssetPool::enableStats = true;
    AssetPool::Recycle(AssetPool::Get("card"));
    EXPECT_THAT(stats, ElementsAre("READ", "RECYCLE"));
}

}  // namespace
