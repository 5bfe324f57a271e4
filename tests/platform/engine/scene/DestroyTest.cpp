/*
 * Checks when objects and components are destroyed, which callbacks they get, and what handles to
 * them report afterwards. Recorder components write their callbacks into a journal, and the tests
 * compare its exact order. Object::Destroy just marks its target, and Engine::Tick carries the
 * destruction out at the end of the frame; DestroyImmediate needs no tick. Raw pointers to
 * destroyed objects dangle, so whatever is examined after its destruction is held in a Handle
 * taken beforehand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "tests/platform/engine/Recorder.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Object;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These are plain pointers that don't notice destruction. Take a Handle to a member before
// destroying it or one of its parents.
struct Tree {
    GameObject* root;
    GameObject* child;
    GameObject* grandchild;
    GameObject* sibling;
};

// root { child { grandchild }, sibling }, each with a Recorder, all started.
Tree MakeTree(Engine& engine, Journal& journal) {
    Tree tree{GameObject::Create("Root"), GameObject::Create("Child"), GameObject::Create("Grandchild"),
              GameObject::Create("Sibling")};
    tree.child->transform()->SetParent(tree.root->transform());
    tree.grandchild->transform()->SetParent(tree.child->transform());
    tree.sibling->transform()->SetParent(tree.root->transform());
    // Updates run in the order in which components were created, so this order, parents before
    // children, also fixes the order of the Update entries expected below.
    tree.root->AddComponent<Recorder>(journal, "root");
    tree.child->AddComponent<Recorder>(journal, "child");
    tree.grandchild->AddComponent<Recorder>(journal, "grandchild");
    tree.sibling->AddComponent<Recorder>(journal, "sibling");
    // One frame gets the Start calls over with, and clearing the journal leaves the tests with
    // just the callbacks that they cause themselves.
    engine.Tick(0.1f);
    journal.clear();
    return tree;
}

TEST(EngineDestroy, DestroyWaitsForTheEndOfTheFrameAndReachesTheWholeSubtreeParentsFirst) {
    // Declared before the engine so that it is destroyed after it: the recorders still alive write
    // into it while the engine shuts down.
    Journal journal;
    Engine engine;
    Tree tree = MakeTree(engine, journal);
    Handle<GameObject> root = tree.root;
    Handle<GameObject> grandchild = tree.grandchild;
    Handle<Recorder> grandchildRecorder = tree.grandchild->GetComponent<Recorder>();
    Handle<engine::Transform> siblingTransform = tree.sibling->transform();

    Object::Destroy(tree.root);
    // Until the frame ends the object stays usable and the handle valid; the request shows in its
    // flag alone.
    EXPECT_TRUE(root);
    EXPECT_TRUE(root->isDestroyRequested());
    EXPECT_THAT(journal, IsEmpty());

    engine.Tick(0.1f);
    // The doomed objects still get their full frame. Then the whole subtree is disabled before the
    // first OnDestroy runs, so no OnDestroy meets a part of the tree that is still enabled.
    EXPECT_THAT(journal, ElementsAre("root.Update", "child.Update", "grandchild.Update", "sibling.Update",
                                     "root.LateUpdate", "child.LateUpdate", "grandchild.LateUpdate",
                                     "sibling.LateUpdate", "root.OnDisable", "child.OnDisable",
                                     "grandchild.OnDisable", "sibling.OnDisable", "root.OnDestroy",
                                     "child.OnDestroy", "grandchild.OnDestroy", "sibling.OnDestroy"));
    EXPECT_FALSE(root);
    EXPECT_FALSE(grandchild);
    // A handle to a gone object compares equal to nullptr, although it once pointed to something.
    EXPECT_TRUE(grandchild == nullptr);
    EXPECT_EQ(grandchildRecorder.Get(), nullptr);
    EXPECT_EQ(siblingTransform.Get(), nullptr);
    EXPECT_THAT(engine.activeScene().GetRootGameObjects(), IsEmpty());
}

TEST(EngineDestroy, DestroyingAComponentLeavesTheObject) {
    Journal journal;
    Engine engine;
    Tree tree = MakeTree(engine, journal);
    Handle<Recorder> recorder = tree.child->GetComponent<Recorder>();
    Object::Destroy(recorder.Get());
    // In this frame the component still updates before it is removed, so its entries are cleared
    // and the next frame is the one compared.
    engine.Tick(0.1f);
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_FALSE(recorder);
    // The Transform is the one component left.
    EXPECT_EQ(tree.child->componentCount(), 1);
    EXPECT_THAT(journal, ElementsAre("root.Update", "grandchild.Update", "sibling.Update", "root.LateUpdate",
                                     "grandchild.LateUpdate", "sibling.LateUpdate"));
}

TEST(EngineDestroy, DestroyImmediateActsAtOnce) {
    Journal journal;
    Engine engine;
    Tree tree = MakeTree(engine, journal);
    Handle<GameObject> child = tree.child;
    Object::DestroyImmediate(tree.child);
    EXPECT_THAT(journal, ElementsAre("child.OnDisable", "grandchild.OnDisable", "child.OnDestroy",
                                     "grandchild.OnDestroy"));
    EXPECT_FALSE(child);
    // The child has already left its parent's list without a tick, and the sibling has moved up to
    // index 0.
    EXPECT_EQ(tree.root->transform()->childCount(), 1);
    EXPECT_EQ(tree.root->transform()->GetChild(0), tree.sibling->transform());
}

TEST(EngineDestroy, AComponentThatWasNeverAwokenGetsNoCallbacks) {
    Journal journal;
    Engine engine;
    GameObject* object = GameObject::Create("Off");
    // Has to come before AddComponent, which would otherwise run Awake at once. Without Awake
    // there is no OnDisable or OnDestroy either.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "off");
    Object::Destroy(object);
    engine.Tick(0.1f);
    EXPECT_THAT(journal, IsEmpty());
}

// Destroys another object from its Update.
class Killer : public engine::Component {
public:
    explicit Killer(Handle<GameObject> victim) : victim_(victim) {}
    void Update() override { Object::Destroy(victim_); }

private:
    // A handle, because this component outlives its victim and keeps updating; a raw pointer would
    // dangle from the second frame on.
    Handle<GameObject> victim_;
};

TEST(EngineDestroy, AnObjectDestroyedDuringUpdateFinishesTheFrame) {
    Journal journal;
    Engine engine;
    GameObject* victim = GameObject::Create("Victim");
    // Added before the victim's Recorder, so the kill comes first in the frame. The victim's
    // Update entry therefore proves that it still runs after being marked.
    GameObject::Create("Killer")->AddComponent<Killer>(victim);
    victim->AddComponent<Recorder>(journal, "victim");
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("victim.Start", "victim.Update", "victim.LateUpdate", "victim.OnDisable",
                                     "victim.OnDestroy"));
}

TEST(EngineDestroy, TheTransformCannotBeDestroyedAlone) {
    testing_support::LogCapture log;
    Engine engine;
    GameObject* object = GameObject::Create("Solid");
    // The request is refused with one logged error, not an exception, and the object keeps its
    // transform.
    Object::Destroy(object->transform());
    engine.Tick(0.1f);
    EXPECT_NE(object->transform(), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

TEST(EngineHandles, CompareByIdentityAndConvertToBaseKinds) {
    Journal journal;
    Engine engine;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Handle<GameObject> first = a;
    Handle<GameObject> again = a;
    EXPECT_EQ(first, again);
    EXPECT_FALSE(first == Handle<GameObject>(b));
    // Equal handles must hash alike to serve as keys in unordered containers.
    EXPECT_EQ(std::hash<Handle<GameObject>>{}(first), std::hash<Handle<GameObject>>{}(again));

    Handle<Recorder> recorder = a->AddComponent<Recorder>(journal, "a");
    Handle<engine::Component> component = recorder;
    EXPECT_EQ(component.Get(), recorder.Get());

    Object::DestroyImmediate(a);
    EXPECT_EQ(first, again);  // still the same (gone) object
    EXPECT_FALSE(first);
    EXPECT_FALSE(component);
    // An empty handle and a handle to a gone object both test false, yet they aren't equal:
    // handles compare by the object they were made for, not by whether it still lives.
    EXPECT_FALSE(Handle<GameObject>() == first);
    EXPECT_TRUE(Handle<GameObject>() == nullptr);
}

TEST(EngineHandles, InstanceIdsAreNeverReused) {
    Engine engine;
    std::unordered_set<int> seen;
    // Each pass frees its object before the next is made, which gives ids every chance to come
    // round again. insert().second turns false on the first repeat, and objects and transforms
    // share one set because their ids must differ too.
    for (int i = 0; i < 100; ++i) {
        GameObject* object = GameObject::Create();
        EXPECT_TRUE(seen.insert(object->GetInstanceID()).second);
        EXPECT_TRUE(seen.insert(object->transform()->GetInstanceID()).second);
        Object::DestroyImmediate(object);
    }
}

TEST(EngineHandles, AHandleToAFreedSlotStaysNullWhenTheSlotIsReused) {
    Engine engine;
    Handle<GameObject> old = GameObject::Create("Old");
    Object::DestroyImmediate(old.Get());
    // Even if the new object takes over the freed place, the old handle must neither come back to
    // life nor equal a handle to the newcomer.
    GameObject* fresh = GameObject::Create("Fresh");
    EXPECT_FALSE(old);
    EXPECT_FALSE(old == Handle<GameObject>(fresh));
}

}  // namespace
}  // namespace engine_test
