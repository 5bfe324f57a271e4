/*
 * Drives the queue that reruns handlers after the values they read have changed. Invalidate puts a
 * handler in the queue, and Validate runs the queue in order with CurrentlyTracking set to the
 * running handler, so its reads are recorded for it. A write then queues the recorded readers
 * again, which closes the loop. The tests cover order, ownership, the limit on runs in one pass,
 * errors, and stopping a handler.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Framework/Lua/Reactive/DataDependencyList.h"
#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"
#include "Framework/Lua/Reactive/IStopTrackingNotify.h"
#include "TestHandler.h"

namespace {

using Reactive::DataDependencyList;
using Reactive::DependenciesTrackingManager;
using Reactive::ValidateHandler;
using reactive_test::Named;
using reactive_test::TestHandler;

// A local manager and one readable value.
class DependenciesTrackingManagerTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the list gives up its records while the manager
    // still exists.
    ~DependenciesTrackingManagerTest() override { value->Free(); }

    // What the readers of a reactive value do: record the running handler.
    void Read() { value->Add(manager.CurrentlyTracking); }
    // Only queues the readers and empties the record list; nothing runs until Validate is called.
    void Write() { value->InvalidateDependencies(manager); }

    DependenciesTrackingManager manager;
    DataDependencyList* value = DataDependencyList::New();
    std::vector<std::string> order;
};

// The second Invalidate of a does nothing, as a is still waiting. When b runs, a has already left
// the queue, so it can join again behind c.
TEST_F(DependenciesTrackingManagerTest, HandlersRunFirstInFirstOutOncePerQueueing) {
    auto a = Named(order, "a");
    auto b = Named(order, "b", [&] { manager.Invalidate(a); });
    auto c = Named(order, "c");
    manager.Invalidate(a);
    manager.Invalidate(b);
    manager.Invalidate(a);
    manager.Invalidate(c);
    EXPECT_TRUE(manager.ValidationsPending());
    manager.Validate();
    // a, queued again by b during the pass, runs again after everything queued before.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_FALSE(manager.ValidationsPending());
    EXPECT_FALSE(manager.Validating());
}

// The weak pointer shows who owns the handler: the queue holds a share until the handler has run
// or is cancelled, and then lets it go.
TEST_F(DependenciesTrackingManagerTest, AQueuedHandlerIsKeptAliveByTheQueue) {
    auto handler = std::make_shared<TestHandler>();
    std::weak_ptr<TestHandler> weak = handler;
    manager.Invalidate(handler);
    handler.reset();
    EXPECT_FALSE(weak.expired());
    manager.Validate();
    EXPECT_TRUE(weak.expired());

    handler = std::make_shared<TestHandler>();
    weak = handler;
    manager.Invalidate(handler);
    manager.CancelValidation(*handler);
    handler.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(DependenciesTrackingManagerTest, ARunRecordsItsReadsAndEveryRunStartsAfresh) {
    bool reads = true;
    ValidateHandler* tracking = nullptr;
    auto reader = std::make_shared<TestHandler>([&] {
        tracking = manager.CurrentlyTracking.get();
        if (reads) Read();
    });
    auto outer = std::make_shared<TestHandler>();
    // Acts as a handler that was already being tracked when the pass began; the pass must put it
    // back afterwards.
    manager.CurrentlyTracking = outer;
    manager.Invalidate(reader);
    manager.Validate();
    EXPECT_EQ(tracking, reader.get());
    EXPECT_EQ(manager.CurrentlyTracking, outer);
    manager.CurrentlyTracking = nullptr;

    // Run 1 read the value, so this write finds its record and queues run 2, which reads once
    // more.
    Write();
    manager.Validate();
    EXPECT_EQ(reader->runs, 2);

    // The second run read nothing: the value no longer queues it.
    reads = false;
    // The record left by run 2 still queues run 3. That run records nothing, so the second write
    // finds no reader and the count stays at 3.
    Write();
    manager.Validate();
    Write();
    manager.Validate();
    EXPECT_EQ(reader->runs, 3);
}

// Runs 1 and 2 write after reading and so queue the handler again; run 3 finds left at 0 and only
// reads.
TEST_F(DependenciesTrackingManagerTest, AHandlerThatWritesWhatItReadRunsAgainInTheSamePass) {
    int left = 2;
    auto handler = std::make_shared<TestHandler>([&] {
        Read();
        if (left-- > 0) Write();
    });
    manager.Invalidate(handler);
    manager.Validate();
    EXPECT_EQ(handler->runs, 3);
}

// The handler queues itself on every run, so without a limit the pass would never end. At the
// limit it stays in the queue instead of being dropped.
TEST_F(DependenciesTrackingManagerTest, AHandlerRunsAtMostAHundredTimesAPassAndWaitsQueuedForTheNext) {
    auto looping = Named(order, "looping", [&] {
        Read();
        Write();
    });
    manager.Invalidate(looping);
    manager.Validate();
    EXPECT_EQ(looping->runs, 100);
    EXPECT_TRUE(looping->IsInList());
    EXPECT_FALSE(manager.Validating());

    // The next pass starts the count afresh; what is queued behind it runs too.
    auto behind = Named(order, "behind");
    manager.Invalidate(behind);
    // No effect: looping is still queued from the first pass, ahead of behind.
    manager.Invalidate(looping);
    manager.Validate();
    EXPECT_EQ(looping->runs, 200);
    EXPECT_EQ(behind->runs, 1);
    // Entries 0 to 99 come from the first pass. Run 101 of looping is entry 100, and behind
    // follows before looping gets its next turn.
    EXPECT_EQ(order[100], "looping");
    EXPECT_EQ(order[101], "behind");
    // Looping has reached the limit again and is still queued, so it is taken out before the
    // manager is destroyed.
    manager.StopTracking(looping);
}

// Each write by looping queues both handlers, so they take turns, and stopper still gets a run
// after looping's hundredth. At that moment looping is held back for the next pass, and
// StopTracking has to find it there too.
TEST_F(DependenciesTrackingManagerTest, AHandlerStoppedWhileItWaitsForTheNextPassLeavesTheQueue) {
    auto looping = std::make_shared<TestHandler>([&] {
        Read();
        Write();
    });
    auto stopper = std::make_shared<TestHandler>([&] {
        Read();
        if (looping->runs == 100) manager.StopTracking(looping);
    });
    manager.Invalidate(looping);
    manager.Invalidate(stopper);
    manager.Validate();
    EXPECT_EQ(looping->runs, 100);
    EXPECT_FALSE(looping->IsInList());
    EXPECT_FALSE(manager.ValidationsPending());
}

// The read happens before the throw and is still recorded, so a later write can queue the failed
// handler again. The exception must also restore the outer tracking and end the validating state.
TEST_F(DependenciesTrackingManagerTest, AnErrorEndsThePassAndLeavesTheRestQueued) {
    bool fail = true;
    auto failing = Named(order, "failing", [&] {
        Read();
        if (fail) throw std::runtime_error("boom");
    });
    auto behind = Named(order, "behind");
    auto outer = std::make_shared<TestHandler>();
    manager.CurrentlyTracking = outer;
    manager.Invalidate(failing);
    manager.Invalidate(behind);
    EXPECT_THROW(manager.Validate(), std::runtime_error);
    EXPECT_EQ(order, (std::vector<std::string>{"failing"}));
    EXPECT_EQ(manager.CurrentlyTracking, outer);
    EXPECT_FALSE(manager.Validating());
    manager.CurrentlyTracking = nullptr;

    // The next pass runs what was left; the failed handler only when what it read changes.
    manager.Validate();
    EXPECT_EQ(order, (std::vector<std::string>{"failing", "behind"}));
    fail = false;
    Write();
    manager.Validate();
    EXPECT_EQ(order, (std::vector<std::string>{"failing", "behind", "failing"}));
}

// Only run 1 reads, so the sole record carries that run's generation. If stopping reset the
// generation, the later runs could reach the same number and make the record live again; the write
// would then cause a fourth run.
TEST_F(DependenciesTrackingManagerTest, AStoppedHandlerIsNeverQueuedByARecordFromBeforeTheStop) {
    int runs = 0;
    auto handler = std::make_shared<TestHandler>([&] {
        if (++runs == 1) Read();
    });
    manager.Invalidate(handler);
    manager.Validate();
    manager.Invalidate(handler);
    manager.StopTracking(handler);
    EXPECT_FALSE(handler->IsInList());

    // Run again twice after the stop: the generation of the first run must not come back.
    for (int run = 0; run < 2; ++run) {
        manager.Invalidate(handler);
        manager.Validate();
    }
    Write();
    manager.Validate();
    EXPECT_EQ(handler->runs, 3);
}

// The handler also implements the notify interface, and StopTracking has to discover that from the
// handler it is given and call it exactly once.
TEST_F(DependenciesTrackingManagerTest, StoppingTellsAHandlerThatOwnsMore) {
    struct Owner : TestHandler, Reactive::IStopTrackingNotify {
        void StopTracking() override { ++stops; }
        int stops = 0;
    };
    auto owner = std::make_shared<Owner>();
    manager.StopTracking(owner);
    EXPECT_EQ(owner->stops, 1);
}

}  // namespace
