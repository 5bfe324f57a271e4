/*
 * Checks which scene an object belongs to, what happens to it when scenes are replaced or
 * unloaded, and how objects are found by name. New objects become roots of the active scene;
 * DontDestroyOnLoad moves a root to the persistent scene, and some hide flags take it out of
 * scenes altogether. Loading or unloading marks a scene's roots for destruction, which Tick then
 * carries out at the end of the frame. Handles show which objects survived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "tests/platform/engine/Recorder.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::HideFlags;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EngineScene, AnEmptySceneLoadDestroysTheSceneRootsButKeepsPersistentAndHiddenObjects) {
    Journal journal;
    Engine engine;
    GameObject* level = GameObject::Create("Level");
    GameObject* levelChild = GameObject::Create("LevelChild");
    levelChild->transform()->SetParent(level->transform());
    GameObject* main = GameObject::Create("Main");
    GameObject* mainChild = GameObject::Create("MainChild");
    mainChild->transform()->SetParent(main->transform());
    engine::Object::DontDestroyOnLoad(mainChild);  // applies to its root
    GameObject* proxy = GameObject::Create("MONO_PROXY");
    // Leaves the object in no scene at all, so loading another scene doesn't reach it.
    proxy->SetHideFlags(HideFlags::HideAndDontSave);
    level->AddComponent<Recorder>(journal, "level");
    main->AddComponent<Recorder>(journal, "main");
    proxy->AddComponent<Recorder>(journal, "proxy");
    // The reference is still used after the scene is replaced: the Scene object stays, and
    // isLoaded() tells that it is out of use.
    engine::Scene& first = engine.activeScene();
    EXPECT_THAT(first.GetRootGameObjects(), ElementsAre(level));
    EXPECT_THAT(engine.persistentScene().GetRootGameObjects(), ElementsAre(main));
    EXPECT_EQ(proxy->scene(), nullptr);
    EXPECT_EQ(mainChild->scene(), &engine.persistentScene());

    Handle<GameObject> levelHandle = level;
    // The child has no Recorder, so this handle is what shows that it goes along with its root.
    Handle<GameObject> levelChildHandle = levelChild;
    engine::Scene& empty = engine.LoadEmptyScene();
    EXPECT_EQ(empty.name(), "EmptyScene");
    EXPECT_FALSE(first.isLoaded());
    EXPECT_NE(first.handle(), empty.handle());
    EXPECT_TRUE(levelHandle);  // gone at the end of the frame

    journal.clear();
    // Start is still pending for all three recorders, since no frame has run yet. The level's one
    // gets it too, although its scene has already been replaced.
    engine.Tick(0.1f);
    EXPECT_FALSE(levelHandle);
    EXPECT_FALSE(levelChildHandle);
    // The old scene's objects finish the frame.
    EXPECT_THAT(journal, ElementsAre("level.Start", "main.Start", "proxy.Start", "level.Update",
                                     "main.Update", "proxy.Update", "level.LateUpdate", "main.LateUpdate",
                                     "proxy.LateUpdate", "level.OnDisable", "level.OnDestroy"));
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("main.Update", "proxy.Update", "main.LateUpdate", "proxy.LateUpdate"));
    EXPECT_THAT(empty.GetRootGameObjects(), IsEmpty());
    // Lookup by name reaches into the persistent scene, even to an object that isn't a root.
    EXPECT_EQ(GameObject::Find("MainChild"), mainChild);
    // New objects go to the scene that is active now.
    EXPECT_EQ(GameObject::Create("New")->scene(), &empty);
}

TEST(EngineScene, UnloadingASceneDestroysItsRootsAndTheActiveOneGivesWayToAnEmptyScene) {
    Engine engine;
    engine::Scene& first = engine.activeScene();
    Handle<GameObject> old = GameObject::Create("Old");
    Handle<GameObject> kept = GameObject::Create("Kept");
    engine::Object::DontDestroyOnLoad(kept.Get());
    engine::Scene& level = engine.LoadEmptyScene("Level");
    Handle<GameObject> ground = GameObject::Create("Ground");
    engine.UnloadScene(first);  // replaced already: nothing more to do
    // Has no effect: the persistent scene is still loaded and its object alive at the end of the
    // test.
    engine.UnloadScene(engine.persistentScene());
    // There has to be an active scene at all times, so a new empty one called Untitled takes over
    // at once.
    engine.UnloadScene(level);
    EXPECT_FALSE(level.isLoaded());
    EXPECT_EQ(engine.activeScene().name(), "Untitled");
    // A frame with no time passing still carries out the pending destructions.
    engine.Tick(0);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(ground.Get(), nullptr);
    EXPECT_NE(kept.Get(), nullptr);
    EXPECT_TRUE(engine.persistentScene().isLoaded());
}

TEST(EngineScene, HiddenFlagsTakeARootOutOfItsSceneAndBack) {
    Engine engine;
    GameObject* object = GameObject::Create("Object");
    // Hiding an object in the hierarchy alone doesn't take it out of its scene.
    object->SetHideFlags(HideFlags::HideInHierarchy);
    EXPECT_EQ(object->scene(), &engine.activeScene());
    object->SetHideFlags(HideFlags::HideAndDontSave);
    EXPECT_EQ(object->scene(), nullptr);
    EXPECT_THAT(engine.activeScene().GetRootGameObjects(), IsEmpty());
    // Clearing the flags returns the object to the active scene.
    object->SetHideFlags(HideFlags::None);
    EXPECT_EQ(object->scene(), &engine.activeScene());
}

TEST(EngineScene, FindLooksAtActiveObjectsByNameOrPath) {
    Engine engine;
    GameObject* ui = GameObject::Create("UI");
    GameObject* panel = GameObject::Create("Panel");
    // Has the same name as the panel under UI but is a root and is switched off below, so Find has
    // to pass over it.
    GameObject* hiddenPanel = GameObject::Create("Panel");
    GameObject* button = GameObject::Create("Button");
    panel->transform()->SetParent(ui->transform());
    button->transform()->SetParent(panel->transform());
    hiddenPanel->SetActive(false);

    EXPECT_EQ(GameObject::Find("UI"), ui);
    EXPECT_EQ(GameObject::Find("Panel"), panel);
    // Without a leading slash the path may begin at any depth; with one, its first name must be a
    // root.
    EXPECT_EQ(GameObject::Find("Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/UI/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr);  // not a root
    EXPECT_EQ(GameObject::Find("Nothing"), nullptr);

    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    // The button is still active itself, but its parent isn't, and that is enough to hide it from
    // Find.
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
}

TEST(EngineScene, NewObjectsHaveTheEngineDefaults) {
    Engine engine;
    GameObject* object = GameObject::Create();
    EXPECT_EQ(object->name(), "GameObject");
    EXPECT_EQ(object->tag(), "Untagged");
    EXPECT_TRUE(object->CompareTag("Untagged"));
    EXPECT_EQ(object->layer(), 0);
    EXPECT_EQ(object->hideFlags(), HideFlags::None);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->transform()->parent(), nullptr);
    // The Transform comes with every object and is counted as a component.
    EXPECT_EQ(object->componentCount(), 1);
    object->SetLayer(5);
    object->SetTag("Player");
    object->SetName("Hero");
    EXPECT_EQ(object->layer(), 5);
    EXPECT_EQ(object->tag(), "Player");
    // The lookup goes by the current name, not the one given at creation.
    EXPECT_EQ(GameObject::Find("Hero"), object);
}

}  // namespace
}  // namespace engine_test
