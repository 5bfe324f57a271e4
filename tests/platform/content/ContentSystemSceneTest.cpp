/*
 * Loads scenes and makes template instances by catalog key, then checks which objects stand in the
 * engine afterwards. The fixture registers content updates as an engine pump, so ticking the
 * engine moves operations on. Two objects made beforehand act as markers: Old belongs to the
 * starting scene and goes with it, while Kept outlives scene changes. Unloading takes the handle
 * that the load returned, releasing an instance takes the object itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/ContentSystem.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/http/HttpClient.h"
#include "support/TemporaryFolder.h"

namespace content {
namespace {

// A folder catalog of a scene naming a sprite by address, a template and a file that is no scene.
class ContentSystemSceneTest : public ::testing::Test {
protected:
    ContentSystemSceneTest() {
        folder.Write("Logo.json", R"({"width": 64, "height": 32})");
        folder.Write("Level.json", R"({"name": "Level", "children": [
            {"name": "Ground", "components": [{"kind": "Image", "sprite": {"sprite": "Logo"}}]},
            {"name": "Sky", "active": false, "children": [{"name": "Sun"}]}]})");
        folder.Write("Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
        // Listed as a scene but cut off after the brace, so the key is found and the failure comes
        // from the file's text.
        folder.Write("Broken.json", "{");
        catalog = content.LoadCatalog(folder.Write("catalog.json", R"({ "entries": [
            { "key": "Level", "file": "Level.json", "kind": "scene" },
            { "key": "Broken", "file": "Broken.json", "kind": "scene" },
            { "key": "Box", "file": "Box.json", "kind": "template" },
            { "key": "Logo", "file": "Logo.json", "kind": "sprite" } ] })")
                                          .string());
        Run(*catalog);
        engine::GameObject::Create("Old");
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("Kept"));
    }
    // Gives up after 20 ticks, so an operation that never ends shows as a failed expectation
    // instead of a hang.
    void Run(const Operation& operation) {
        for (int frame = 0; frame < 20 && !operation.IsDone(); ++frame) engine.Tick(0.0f);
    }
    static bool Exists(const char* name) { return engine::GameObject::Find(name) != nullptr; }

    // The order of these members matters: content takes http and the folder, and the pump's lambda
    // uses content. The constructor body runs after all of them, so it can already load the
    // catalog. Destruction goes the other way, the catalog handle first and the engine last.
    engine::Engine engine;
    testing_support::TemporaryFolder folder;
    http::HttpClient http;
    ContentSystem content{http, folder.Path() / "cache"};
    int pump = engine.AddPump([this] { content.Update(); });
    std::shared_ptr<CatalogOperation> catalog;
};

TEST_F(ContentSystemSceneTest, ALoadedSceneReplacesTheActiveOneWithTheDocumentsChildren) {
    const auto level = content.LoadScene("Level");
    EXPECT_FALSE(level->IsDone());
    Run(*level);
    ASSERT_EQ(level->Status(), OperationStatus::Succeeded) << level->Error();
    engine::Scene& active = engine.activeScene();
    EXPECT_EQ(level->Result(), &active);
    EXPECT_EQ(active.name(), "Level");
    // The document's top object only names the scene. Its two children, Ground and Sky, become the
    // roots.
    ASSERT_EQ(active.rootCount(), 2);
    EXPECT_EQ(active.GetRootGameObjects()[0]->name(), "Ground");
    EXPECT_FALSE(active.GetRootGameObjects()[1]->activeSelf());
    EXPECT_EQ(active.GetRootGameObjects()[0]->GetComponent<engine::Image>()->sprite()->texture()->width(), 64);
    engine.Tick(0.0f);
    EXPECT_FALSE(Exists("Old"));
    EXPECT_TRUE(Exists("Kept"));

    // Each load makes the scene anew.
    const auto again = content.LoadScene("Level");
    Run(*again);
    EXPECT_NE(again->Result(), level->Result());
    // The first handle's scene can still be asked after its replacement, and it answers that it is
    // no longer loaded.
    EXPECT_FALSE(level->Result()->isLoaded());
}

TEST_F(ContentSystemSceneTest, UnloadingEndsOnTheNextUpdateOnceTheObjectsAreGone) {
    const auto level = content.LoadScene("Level");
    Run(*level);
    const auto unloading = content.UnloadScene(*level);
    // The handle is given up and the active scene replaced inside the call itself. Only the
    // unloading operation waits for a tick.
    EXPECT_FALSE(level->IsValid());
    EXPECT_FALSE(unloading->IsDone());
    EXPECT_EQ(engine.activeScene().name(), "Untitled");
    Run(*unloading);
    EXPECT_EQ(unloading->Status(), OperationStatus::Succeeded);
    EXPECT_FALSE(Exists("Ground"));
    EXPECT_TRUE(Exists("Kept"));
    // Released: failed at once.
    EXPECT_EQ(content.UnloadScene(*level)->Status(), OperationStatus::Failed);
}

TEST_F(ContentSystemSceneTest, AFailedLoadLeavesTheSceneAndUnloadsNothing) {
    // Three ways to fail: text that does not parse, an entry of kind template, and a key that is
    // not listed.
    for (const char* key : {"Broken", "Box", "Nowhere"}) {
        const auto failed = content.LoadScene(key);
        Run(*failed);
        EXPECT_EQ(failed->Status(), OperationStatus::Failed) << key;
        EXPECT_EQ(content.UnloadScene(*failed)->Status(), OperationStatus::Failed) << key;
    }
    engine.Tick(0.0f);
    EXPECT_TRUE(Exists("Old"));
}

TEST_F(ContentSystemSceneTest, InstancesByKeyAreTrackedUntilReleased) {
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    const auto first = content.Instantiate("Box", parent);
    EXPECT_FALSE(first->IsDone());
    Run(*first);
    ASSERT_EQ(first->Status(), OperationStatus::Succeeded) << first->Error();
    engine::GameObject* box = first->Result()->object.Get();
    EXPECT_EQ(box->transform()->parent(), parent);
    // The template is held by the instance: the next is made at once.
    const auto second = content.Instantiate("Box", nullptr);
    // Must hold before the next line, which reads the result without running a tick.
    ASSERT_TRUE(second->IsDone());
    EXPECT_EQ(second->Result()->object->transform()->parent(), nullptr);

    // Only a live instance made by key can be released: an object from Create, a null pointer and
    // a second release all give false.
    EXPECT_FALSE(content.ReleaseInstance(parent->gameObject()));
    EXPECT_FALSE(content.ReleaseInstance(nullptr));
    EXPECT_TRUE(content.ReleaseInstance(box));
    EXPECT_FALSE(content.ReleaseInstance(box));
    engine.Tick(0.0f);
    // The result outlives its object, and the reference in it reads null once the object is
    // destroyed.
    EXPECT_EQ(first->Result()->object.Get(), nullptr);
    EXPECT_TRUE(Exists("Parent"));

    // An unlisted key and an entry of kind scene fail inside the call, with no tick.
    EXPECT_EQ(content.Instantiate("Nowhere", nullptr)->Status(), OperationStatus::Failed);
    EXPECT_EQ(content.Instantiate("Level", nullptr)->Status(), OperationStatus::Failed);
}

}  // namespace
}  // namespace content
