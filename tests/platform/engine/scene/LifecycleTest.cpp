/*
 * Checks the order in which the engine calls components back over their lives and within one
 * frame. Recorder components append each callback to a shared journal, which a test clears before
 * the step that it looks at and then compares entry by entry. Awake and OnEnable run as soon as a
 * component is added to an active object, while Start waits for the next Tick. The journal is
 * declared before the engine in each test, because the engine's end still triggers callbacks that
 * write to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "tests/platform/engine/Recorder.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EngineLifecycle, AddingToAnActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    Journal journal;  // outlives the engine, which records OnDestroy at its end
    Engine engine;
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));

    journal.clear();
    // The second frame has no Start: it runs once in a component's life.
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate"));
}

TEST(EngineLifecycle, AnInactiveObjectWakesItsComponentsWhenActivated) {
    Journal journal;
    Engine engine;
    GameObject* object = GameObject::Create("A");
    // While the object is inactive, adding a component runs nothing, not even Awake; both calls
    // are made up for on activation.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "a");
    engine.Tick(0.1f);
    EXPECT_THAT(journal, IsEmpty());

    object->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST(EngineLifecycle, ADisabledComponentIsAwokenButNotEnabledStartedOrUpdatedUntilEnabled) {
    Journal journal;
    Engine engine;
    GameObject* object = GameObject::Create("A");
    // The object is switched off first so that the component can be disabled before OnEnable has
    // had a chance to run.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(journal, "a");
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.Tick(0.1f);
    // Activating the object wakes even a disabled component, but the rest of its callbacks wait
    // until it is enabled itself.
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
    EXPECT_FALSE(recorder->isActiveAndEnabled());

    journal.clear();
    recorder->SetEnabled(true);
    engine.Tick(0.1f);
    // Start was held back through the earlier frame and comes now, after OnEnable and before the
    // first Update.
    EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));

    journal.clear();
    recorder->SetEnabled(false);
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("a.OnDisable"));
}

// Adds a Recorder to its own object during its first Update.
class Spawner : public engine::Component {
public:
    explicit Spawner(Journal& journal) : journal_(journal) {}
    void Update() override {
        journal_.push_back("spawner.Update");
        // Without this flag a further Recorder would be added in each frame.
        if (!spawned_) {
            spawned_ = true;
            gameObject()->AddComponent<Recorder>(journal_, "late");
        }
    }

private:
    // A reference, so the journal must outlive this component.
    Journal& journal_;
    bool spawned_ = false;
};

TEST(EngineLifecycle, AComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    Journal journal;
    Engine engine;
    GameObject::Create("A")->AddComponent<Spawner>(journal);
    engine.Tick(0.1f);
    // Awake and OnEnable run inside the spawner's Update, but the newcomer gets neither Update nor
    // LateUpdate in this frame.
    EXPECT_THAT(journal, ElementsAre("spawner.Update", "late.Awake", "late.OnEnable"));

    journal.clear();
    engine.Tick(0.1f);
    // Pending Start calls run before all updates, so late.Start precedes even the older spawner's
    // Update.
    EXPECT_THAT(journal, ElementsAre("late.Start", "spawner.Update", "late.Update", "late.LateUpdate"));
}

TEST(EngineLifecycle, UpdatesRunInCreationOrderOfTheComponents) {
    Journal journal;
    Engine engine;
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    // Components are added to the objects in mixed order, to show that the age of the component
    // decides and not that of its object. The callbacks also run phase by phase: all Starts, then
    // all Updates, then all LateUpdates.
    second->AddComponent<Recorder>(journal, "s1");
    first->AddComponent<Recorder>(journal, "f1");
    second->AddComponent<Recorder>(journal, "s2");
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("s1.Start", "f1.Start", "s2.Start", "s1.Update", "f1.Update",
                                     "s2.Update", "s1.LateUpdate", "f1.LateUpdate", "s2.LateUpdate"));
}

TEST(EngineLifecycle, SetActiveCascadesOverTheHierarchyParentsFirst) {
    Journal journal;
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    GameObject* off = GameObject::Create("Off");
    child->transform()->SetParent(parent->transform());
    off->transform()->SetParent(parent->transform());
    // Switched off in its own right, so its Recorder stays silent throughout, even when the parent
    // comes back.
    off->SetActive(false);
    parent->AddComponent<Recorder>(journal, "p");
    child->AddComponent<Recorder>(journal, "c");
    off->AddComponent<Recorder>(journal, "o");
    // Gets Awake, OnEnable and Start over with, so that what follows holds just the effects of
    // SetActive.
    engine.Tick(0.1f);

    journal.clear();
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own setting while an inactive parent overrides it; that is how it comes
    // back by itself later.
    EXPECT_TRUE(child->activeSelf());

    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, IsEmpty());

    parent->SetActive(true);
    // Reactivation repeats OnEnable but not Awake.
    EXPECT_THAT(journal, ElementsAre("p.OnEnable", "c.OnEnable"));
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST(EngineLifecycle, ReparentingUnderAnInactiveObjectDisablesTheComponents) {
    Journal journal;
    Engine engine;
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    GameObject* object = GameObject::Create("Object");
    object->AddComponent<Recorder>(journal, "o");
    journal.clear();
    // Changing the parent can change whether an object is active in the hierarchy, and then it
    // triggers the same callbacks as SetActive.
    object->transform()->SetParent(inactive->transform());
    EXPECT_THAT(journal, ElementsAre("o.OnDisable"));
    object->transform()->SetParent(nullptr);
    // The journal wasn't cleared in between, so the first entry is still there.
    EXPECT_THAT(journal, ElementsAre("o.OnDisable", "o.OnEnable"));
}

TEST(EngineLifecycle, OneFrameRunsItsStepsInTheFixedOrder) {
    Journal journal;
    Engine engine;
    // Pumps run at the start of the frame, in the order in which they were added.
    engine.AddPump([&] { journal.push_back("http"); });
    engine.AddPump([&] { journal.push_back("content"); });
    engine.SetInputHook([&] { journal.push_back("input"); });
    engine.SetRenderHook([&] { journal.push_back("render"); });
    auto* recorder = GameObject::Create("A")->AddComponent<Recorder>(journal, "a");
    // Waits for the next frame and for the end of the frame by turns.
    recorder->StartRoutine(engine::Routine::FromSteps([&, step = 0]() mutable {
        // Step 0 writes nothing and waits for the next frame, step 1 writes afterNextFrame and
        // waits for the end of the frame, step 2 writes afterEndOfFrame and waits for the next
        // frame again. The lambda is mutable because it keeps the step count itself.
        if (step > 0) journal.push_back(step % 2 == 1 ? "routine.afterNextFrame" : "routine.afterEndOfFrame");
        return step++ % 2 == 0 ? engine::Wait::NextFrame() : engine::Wait::EndOfFrame();
    }));
    // Destroys the component alone. Its OnDisable and OnDestroy mark the last step of the frame,
    // after the end-of-frame routines.
    engine::Object::Destroy(GameObject::Create("Doomed")->AddComponent<Recorder>(journal, "d"));
    journal.clear();

    engine.Tick(0.1f);
    // afterNextFrame already shows up in this first tick, so step 0 ran before it, when the
    // routine was started.
    EXPECT_THAT(journal, ElementsAre("http", "content", "input", "a.Start", "d.Start", "a.Update", "d.Update",
                                     "routine.afterNextFrame", "a.LateUpdate", "d.LateUpdate", "render",
                                     "routine.afterEndOfFrame", "d.OnDisable", "d.OnDestroy"));
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("http", "content", "input", "a.Update", "routine.afterNextFrame",
                                     "a.LateUpdate", "render", "routine.afterEndOfFrame"));
}

class Throwing : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom in Update"); }
};

TEST(EngineLifecycle, AnExceptionFromUpdateIsLoggedAndTheOtherComponentsStillRun) {
    testing_support::LogCapture log;
    Journal journal;
    Engine engine;
    // Created before the Recorder, so it throws first; b.Update can then follow only if the loop
    // goes on after the exception.
    GameObject::Create("A")->AddComponent<Throwing>();
    GameObject::Create("B")->AddComponent<Recorder>(journal, "b");
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("b.Start", "b.Update", "b.LateUpdate"));
    // The message is logged exactly as thrown, and once for the frame.
    EXPECT_THAT(log.Entries(),
                ElementsAre(testing_support::LogEntry{engine::LogLevel::Error, "boom in Update"}));
}

TEST(EngineLifecycle, TheEngineDestroysEverythingWhenItEnds) {
    Journal journal;
    // Outside the inner block, because the handle has to be readable, and null, even after the
    // engine is gone.
    engine::Handle<GameObject> kept;
    {
        Engine engine;
        GameObject* object = GameObject::Create("A");
        object->AddComponent<Recorder>(journal, "a");
        kept = object;
        engine.Tick(0.1f);
        // Clearing inside the block leaves just the callbacks made by the engine's destructor.
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(kept);
    EXPECT_FALSE(Engine::Exists());
}

TEST(EngineLifecycle, OnlyOneEngineLivesAtATime) {
    Engine engine;
    EXPECT_EQ(&Engine::Instance(), &engine);
    // The engine registers itself for Instance(), so a second one is refused in its constructor
    // and the first stays in place.
    EXPECT_THROW(Engine second, std::logic_error);
}

}  // namespace
}  // namespace engine_test
