/*
 * Runs coroutines and state machines on a component and checks at which point of a frame their
 * steps happen. The recorder, the routines and the render hook write into one journal, so the
 * order is compared as a list of texts. A routine's first step runs inside StartRoutine; later
 * ones run in Tick between Update and LateUpdate, or after rendering for a wait until the end of
 * the frame. Many tests clear the journal after the start, so their lists cover just the ticks
 * that follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Routine.h"
#include "platform/engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "tests/platform/engine/Recorder.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Routine;
using engine::RoutineRun;
using engine::Wait;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An operation of another layer, finished by the test.
class FakeOperation : public engine::Awaitable {
public:
    // Nothing is signalled when done changes; the waiting routine learns of it because the engine
    // asks here again.
    bool IsDone() const override { return done; }
    bool done = false;
};

// Notes its destruction, to show that a coroutine frame went away.
struct Sentinel {
    // The journal has to outlive the sentinel, whose destructor still writes to it.
    Journal* journal;
    std::string name;
    ~Sentinel() { journal->push_back(name + ".gone"); }
};

// The text is taken by value because a coroutine keeps its parameters in its frame: a copy stays
// valid across waits, where a reference might not.
Routine Note(Journal* journal, std::string text) {
    journal->push_back(text);
    co_return;
}

// With 0 frames the loop does not suspend, so begin and end are written in the same step.
Routine WaitFrames(Journal* journal, std::string name, int frames) {
    journal->push_back(name + ".begin");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    journal->push_back(name + ".end");
}

Routine Parent(Journal* journal, int childFrames) {
    journal->push_back("parent.begin");
    co_await WaitFrames(journal, "child", childFrames);
    journal->push_back("parent.end");
}

struct EngineRoutines : ::testing::Test {
    Journal journal;  // outlives the engine
    Engine engine;
    Recorder* host = nullptr;

    // Adding the component calls Awake and OnEnable, and the first Tick calls Start. Clearing the
    // journal drops these entries, so a test's next frame begins with host.Update.
    void SetUp() override {
        host = GameObject::Create("Host")->AddComponent<Recorder>(journal, "host");
        engine.Tick(0.1f);
        journal.clear();
    }
};

TEST_F(EngineRoutines, TheFirstStepRunsInsideTheStartCall) {
    auto run = host->StartRoutine(WaitFrames(&journal, "r", 1));
    EXPECT_THAT(journal, ElementsAre("r.begin"));
    EXPECT_TRUE(run->IsRunning());
    // A routine waiting for the next frame resumes after the Update calls and before the
    // LateUpdate calls.
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("r.begin", "host.Update", "r.end", "host.LateUpdate"));
    EXPECT_TRUE(run->IsDone());
}

TEST_F(EngineRoutines, ANestedRoutineThatEndsAtOnceContinuesItsParentInTheSameResumption) {
    // The child ends without waiting, so the parent runs to its own end inside StartRoutine, with
    // no Tick at all.
    auto run = host->StartRoutine(Parent(&journal, 0));
    EXPECT_THAT(journal, ElementsAre("parent.begin", "child.begin", "child.end", "parent.end"));
    EXPECT_TRUE(run->IsDone());
}

TEST_F(EngineRoutines, ANestedRoutineThatWaitsContinuesItsParentInTheFrameItEnds) {
    // The child waits twice: the first Tick passes without an entry from it, and the second ends
    // it. The parent then goes on at once and does not lose another frame.
    auto run = host->StartRoutine(Parent(&journal, 2));
    EXPECT_THAT(journal, ElementsAre("parent.begin", "child.begin"));
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("host.Update", "host.LateUpdate"));
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("host.Update", "child.end", "parent.end", "host.LateUpdate"));
    EXPECT_TRUE(run->IsDone());
}

// The shared pointer is a parameter and so lives in the coroutine frame, which keeps the operation
// alive during the wait.
Routine AwaitOperation(Journal* journal, std::shared_ptr<FakeOperation> operation) {
    journal->push_back("wait");
    co_await operation;
    journal->push_back("resumed");
}

TEST_F(EngineRoutines, AFinishedOperationContinuesAtOnceAndAPendingOneInTheFrameAfterItEnds) {
    auto done = std::make_shared<FakeOperation>();
    done->done = true;
    host->StartRoutine(AwaitOperation(&journal, done));
    EXPECT_THAT(journal, ElementsAre("wait", "resumed"));

    journal.clear();
    auto pending = std::make_shared<FakeOperation>();
    host->StartRoutine(AwaitOperation(&journal, pending));
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_THAT(journal,
                ElementsAre("wait", "host.Update", "host.LateUpdate", "host.Update", "host.LateUpdate"));

    journal.clear();
    // Within a Tick the pumps run before the routines are resumed, so an operation finished here
    // is seen in the same frame.
    engine.AddPump([&] { pending->done = true; });  // completes like a content load, in the pump step
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("host.Update", "resumed", "host.LateUpdate"));
}

TEST_F(EngineRoutines, AConditionIsTestedOncePerFrameAfterTheFrameItWasSetIn) {
    int tests = 0;
    bool flag = false;
    // started is kept inside the lambda, which is mutable so that it can change it: the first call
    // hands out the wait, and the second ends the routine.
    auto run = host->StartRoutine(Routine::FromSteps([&, started = false]() mutable {
        if (started) return Wait::Done();
        started = true;
        return Wait::Until([&] {
            ++tests;
            return flag;
        });
    }));
    EXPECT_EQ(tests, 1);  // already true would continue at once
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    // One test at the start and one in each of the two frames make 3. The next frame makes the
    // fourth and finds the flag set.
    EXPECT_EQ(tests, 3);
    flag = true;
    engine.Tick(0.1f);
    EXPECT_EQ(tests, 4);
    EXPECT_TRUE(run->IsDone());
}

Routine Guarded(Journal* journal) {
    // Lives in the coroutine frame. The loop below has no end, so its destructor runs only when
    // that frame is destroyed from outside.
    Sentinel sentinel{journal, "frame"};
    journal->push_back("begin");
    while (true) co_await engine::NextFrame{};
}

TEST_F(EngineRoutines, DisablingTheComponentStopsItsRoutinesAndDestroysTheirFrames) {
    auto run = host->StartRoutine(Guarded(&journal));
    engine.Tick(0.1f);
    journal.clear();
    host->SetEnabled(false);
    // The routines are stopped before OnDisable is called, so a callback finds none of them left.
    // A stopped routine is neither running nor done.
    EXPECT_THAT(journal, ElementsAre("frame.gone", "host.OnDisable"));
    EXPECT_FALSE(run->IsRunning());
    EXPECT_FALSE(run->IsDone());
    // Enabling the component again does not bring the stopped routine back.
    host->SetEnabled(true);
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("host.Update", "host.LateUpdate"));
}

TEST_F(EngineRoutines, DestroyingTheComponentStopsItsRoutinesAndTheNestedOnes) {
    // The lambda gets the journal as a parameter and captures nothing. The lambda object is gone
    // after this statement, and its captures would go with it while the coroutine is still
    // waiting.
    host->StartRoutine([](Journal* j) -> Routine {
        Sentinel outer{j, "outer"};
        co_await Guarded(j);
    }(&journal));
    journal.clear();
    // Destroy takes effect at the end of the frame, so the component still gets its Update and
    // LateUpdate. The nested frame then goes before the outer one, and both go before OnDisable.
    engine::Object::Destroy(host);
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("host.Update", "host.LateUpdate", "frame.gone", "outer.gone",
                                     "host.OnDisable", "host.OnDestroy"));
}

TEST_F(EngineRoutines, StopRoutineEndsOneRoutineMidWay) {
    auto stopped = host->StartRoutine(Guarded(&journal));
    auto other = host->StartRoutine(WaitFrames(&journal, "other", 1));
    journal.clear();
    // The coroutine frame is destroyed inside this call, without waiting for a Tick. The other
    // routine on the same component runs on.
    host->StopRoutine(stopped);
    EXPECT_THAT(journal, ElementsAre("frame.gone"));
    engine.Tick(0.1f);
    EXPECT_TRUE(other->IsDone());
    host->StopAllRoutines();
}

TEST_F(EngineRoutines, EndOfFrameRoutinesRunAfterLateUpdateAndRenderingBeforeDestroys) {
    engine.SetRenderHook([&] { journal.push_back("render"); });
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Recorder>(journal, "doomed");
    // Takes the new object through its Start, so that the frame checked below holds only its
    // regular callbacks.
    engine.Tick(0.1f);
    host->StartRoutine([](Journal* j) -> Routine {
        co_await engine::EndOfFrame{};
        j->push_back("endOfFrame");
    }(&journal));
    // Marked before the frame begins, the object still takes part in it up to LateUpdate. Its
    // OnDisable and OnDestroy come last, after the routine that waited for the end of the frame.
    engine::Object::Destroy(doomed);
    journal.clear();
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("host.Update", "doomed.Update", "host.LateUpdate", "doomed.LateUpdate",
                                     "render", "endOfFrame", "doomed.OnDisable", "doomed.OnDestroy"));
}

TEST_F(EngineRoutines, ARoutineCanAwaitARoutineRunningElsewhere) {
    auto* other = GameObject::Create("Other")->AddComponent<Recorder>(journal, "other");
    auto worker = other->StartRoutine(WaitFrames(&journal, "worker", 2));
    // The waiter belongs to host and waits for a run that belongs to another component, so the run
    // is shared and not moved into the waiter.
    auto waiter = host->StartRoutine([](Journal* j, std::shared_ptr<RoutineRun> on) -> Routine {
        co_await on;
        j->push_back("waiter.resumed");
    }(&journal, worker));
    journal.clear();
    // The worker needs two frames. In the second one the waiter goes on directly after worker.end,
    // with no frame between them.
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("other.Start", "host.Update", "other.Update", "host.LateUpdate",
                                     "other.LateUpdate", "host.Update", "other.Update", "worker.end",
                                     "waiter.resumed", "host.LateUpdate", "other.LateUpdate"));
    EXPECT_TRUE(waiter->IsDone());
}

// A chained routine as a state machine: the first routine, then an action.
class Chain : public engine::RoutineSteps {
public:
    Chain(Routine first, std::function<void()> then) : first_(std::move(first)), then_(std::move(then)) {}
    // The counter grows before the case runs, so each call moves one step on, and first_ is moved
    // out just once. Wait::For holds back the next call until that routine has ended, so then_
    // runs after it; later calls report done again.
    Wait Step() override {
        switch (step_++) {
            case 0:
                return Wait::For(std::move(first_));
            case 1:
                then_();
                return Wait::Done();
            default:
                return Wait::Done();
        }
    }

private:
    Routine first_;
    std::function<void()> then_;
    int step_ = 0;
};

TEST_F(EngineRoutines, AStateMachineHandsOverNestedRoutines) {
    bool called = false;
    // Note ends without waiting, so both steps of the chain happen inside StartRoutine. The chain
    // below has to wait one frame for its first routine.
    host->StartRoutine(Routine(std::make_unique<Chain>(Note(&journal, "quick"), [&] { called = true; })));
    EXPECT_TRUE(called);

    called = false;
    host->StartRoutine(
        Routine(std::make_unique<Chain>(WaitFrames(&journal, "slow", 1), [&] { called = true; })));
    EXPECT_FALSE(called);
    engine.Tick(0.1f);
    EXPECT_TRUE(called);
}

TEST_F(EngineRoutines, AnExceptionEndsTheRoutineWithALoggedErrorAndItsWaiterStays) {
    testing_support::LogCapture log;
    auto run = host->StartRoutine([](Journal* j) -> Routine {
        // The inner routine waits a frame before it throws, so the exception arises during a Tick
        // and not inside StartRoutine. The engine logs its text and carries on with LateUpdate.
        co_await [](Journal* jj) -> Routine {
            co_await engine::NextFrame{};
            jj->push_back("throwing");
            throw std::runtime_error("Unsupported platform");
        }(j);
        j->push_back("never");
    }(&journal));
    journal.clear();
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_THAT(journal,
                ElementsAre("host.Update", "throwing", "host.LateUpdate", "host.Update", "host.LateUpdate"));
    EXPECT_THAT(log.Texts(), ElementsAre("Unsupported platform"));
    // A routine that ended by an exception does not resume its parent: "never" is not written, and
    // the parent goes on waiting.
    EXPECT_TRUE(run->IsRunning());
}

TEST_F(EngineRoutines, NothingStartsOnAnInactiveObject) {
    testing_support::LogCapture log;
    host->gameObject()->SetActive(false);
    // StartRoutine still returns a run and not null, but one that is neither running nor done. The
    // routine's first step does not run, and one log entry tells of it.
    auto run = host->StartRoutine(Note(&journal, "ran"));
    EXPECT_FALSE(run->IsRunning());
    EXPECT_FALSE(run->IsDone());
    EXPECT_THAT(journal, ElementsAre("host.OnDisable"));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(EngineRoutines, RoutinesStartedBetweenFramesWaitForTheNextFrame) {
    // n++ compares the old value: 0 and 1 ask for another frame and 2 ends the routine. That makes
    // three steps, one at the start and one in each of the two frames.
    auto run = host->StartRoutine(Routine::FromSteps([&, n = 0]() mutable {
        journal.push_back("step" + std::to_string(n));
        return n++ < 2 ? Wait::NextFrame() : Wait::Done();
    }));
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("step0", "host.Update", "step1", "host.LateUpdate", "host.Update",
                                     "step2", "host.LateUpdate"));
    EXPECT_TRUE(run->IsDone());
}

TEST_F(EngineRoutines, CoroutinesAwaitConditionsWaitsAndEmptyThings) {
    bool flag = false;
    auto run = host->StartRoutine([](Journal* j, bool* f) -> Routine {
        co_await std::shared_ptr<engine::Awaitable>();  // null: done
        co_await Routine();                             // empty: ends at once
        co_await engine::WaitUntil{[f] { return *f; }};
        j->push_back("flag seen");
        co_await Wait::For(Routine::FromSteps([j] {
            j->push_back("state machine");
            return Wait::Done();
        }));
        co_await Wait::NextFrame();
        j->push_back("done");
    }(&journal, &flag));
    // The two empty waits were passed inside StartRoutine, so what holds the routine back here is
    // the flag.
    engine.Tick(0.1f);
    EXPECT_FALSE(run->IsDone());
    flag = true;
    journal.clear();
    // With the flag set, the condition and the nested state machine are both passed in this one
    // frame; only the wait for the next frame costs another.
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_THAT(journal, ElementsAre("host.Update", "flag seen", "state machine", "host.LateUpdate",
                                     "host.Update", "done", "host.LateUpdate"));
    EXPECT_TRUE(run->IsDone());
    // An empty routine has nothing to run, so it is done as soon as it is started.
    EXPECT_TRUE(host->StartRoutine(Routine())->IsDone());
}

}  // namespace
}  // namespace engine_test
