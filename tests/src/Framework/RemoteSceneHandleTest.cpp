/*
 * Checks scene loading from Lua: LoadScene suspends its worker and yields a handle, and
 * UnloadScene on that handle suspends until the scene is gone. Two objects made beforehand show
 * what happened: Old disappears when the scene is replaced, while Kept is marked to survive
 * loading. The last test closes the Lua state while calls are still waiting.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"

namespace assets_test {
namespace {

class RemoteSceneHandleTest : public AssetsFixture {
protected:
    RemoteSceneHandleTest() {
        Asset("shell/Scenes/Level", "scene",
              R"({"name": "Level", "children": [{"name": "Ground"}, {"name": "Sky", "active": false}]})");
        Asset("shell/Scenes/Missing", "scene", "");
        LoadCatalog();
        Run("old = GameObject('Old') kept = GameObject('Kept') GameObject.DontDestroyOnLoad(kept)");
    }

    static bool Exists(const char* name) { return engine::GameObject::Find(name) != nullptr; }
};

TEST_F(RemoteSceneHandleTest, LoadSceneReplacesTheSceneAndUnloadSceneWaitsForTheUnload) {
    InWorker("scene = LoadScene('shell/Scenes/Level')");
    EXPECT_EQ(registered, 1);
    ASSERT_TRUE(TickUntil("scene ~= nil"));
    EXPECT_EQ(engine::Engine::Instance().activeScene().name(), "Level");
    // The children of the scene file become its roots, and the inactive Sky counts too: Ground and
    // Sky make two.
    EXPECT_EQ(engine::Engine::Instance().activeScene().rootCount(), 2);
    EXPECT_TRUE(Exists("Ground"));
    EXPECT_FALSE(Exists("Old"));
    EXPECT_TRUE(Exists("Kept"));

    InWorker("scene:UnloadScene() unloaded = true");
    // Still nil, so the worker is suspended until the unload has ended.
    EXPECT_EQ(Run("return tostring(unloaded)"), "nil");
    ASSERT_TRUE(TickUntil("unloaded"));
    EXPECT_FALSE(Exists("Ground"));
    EXPECT_TRUE(Exists("Kept"));
    // Unloaded already: at once, also outside a worker.
    EXPECT_EQ(ErrorOf("scene:UnloadScene()"), "no error");
    EXPECT_EQ(registered, 1);
}

// The worker gets a handle even when the load fails, and the old scene stays. An undeclared key
// also resumes it here, where PreloadPrefabs would raise.
TEST_F(RemoteSceneHandleTest, AFailedLoadStillResumesWithAHandleThatUnloadsNothing) {
    InWorker("scene = LoadScene('shell/Scenes/Missing')");
    ASSERT_TRUE(TickUntil("scene ~= nil"));
    EXPECT_TRUE(Exists("Old"));
    EXPECT_EQ(ErrorOf("scene:UnloadScene() scene:UnloadScene()"), "no error");
    InWorker("unknown = LoadScene('shell/Scenes/Unknown')");
    EXPECT_TRUE(TickUntil("unknown ~= nil"));
}

TEST_F(RemoteSceneHandleTest, WrongCallsRaiseBeforeAnythingLoads) {
    EXPECT_EQ(ErrorOf("LoadScene('shell/Scenes/Level')"), "Function called outside a worker!");
    EXPECT_EQ(ErrorOf("LoadScene(5)"), "test:1: bad argument #1 to 'LoadScene' (string expected, got number)");
    // The worker check comes before the load starts, unlike InstantiatePrefab, which starts
    // loading and then raises.
    EXPECT_EQ(registered, 0);
    Tick(3);
    EXPECT_TRUE(Exists("Old"));
}

TEST_F(RemoteSceneHandleTest, LoadEmptySceneReplacesTheSceneAtTheEndOfTheFrame) {
    Run("LoadEmptyScene()");
    // The new scene is active at once, but the old objects are checked only after the tick that
    // removes them.
    EXPECT_EQ(engine::Engine::Instance().activeScene().name(), "EmptyScene");
    Tick();
    EXPECT_FALSE(Exists("Old"));
    EXPECT_TRUE(Exists("Kept"));
}

// The state closes while every kind of suspending call waits; their operations end later.
class WaitingWhenTheStateClosesTest : public AssetsFixture {};

TEST_F(WaitingWhenTheStateClosesTest, TheOperationsEndWithoutReachingTheState) {
    Asset("Level", "scene", R"({"name": "Level", "children": [{"name": "Ground"}]})");
    Asset("Box", "template", R"({"name": "Box"})");
    Asset("Sky", "template", R"({"name": "Sky"})");
    Asset("Logo", "sprite", R"({"width": 4, "height": 4})");
    LoadCatalog();
    InWorker("LoadScene('Level')");
    InWorker("InstantiatePrefab('Box')");
    InWorker("PreloadPrefabs('Sky')");
    InWorker("LoadSprites('Logo')");
    // Four workers are suspended at this point. When their operations end they must not resume
    // into the closed state.
    OrvexGames::LuaMap::Close();
    Tick(3);
    // The scene load still completes, although no worker is left to receive its handle.
    EXPECT_EQ(engine::Engine::Instance().activeScene().name(), "Level");
    // Nobody received the instance: it is released.
    EXPECT_EQ(engine::GameObject::Find("Box"), nullptr);
}

}  // namespace
}  // namespace assets_test
