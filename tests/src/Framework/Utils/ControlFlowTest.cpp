/*
 * Runs chains of steps in which each step receives the previous result and ends by success, error
 * or break. Steps that finish at once run the chain through inside Start, while waits hand control
 * back until frames have passed. A finished or broken chain is reset and returns to a pool, so
 * results must be read in the completion handler. Much of the checking concerns leftovers:
 * callbacks and timers of an earlier run must not touch a later one. A shared journal records
 * which steps ran, with what input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Utils/ControlFlow.h"
#include "Framework/Utils/Timer.h"
#include "support/ShellEngine.h"

namespace OrvexGames {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using IntStep = ControlFlowStep<int>;

class ControlFlowTest : public testing_support::ShellEngine {
protected:
    // A step that adds 1 to its input, noting what it received.
    std::function<void(IntStep&)> AddOne(const std::string& name) {
        // The name is captured by value because the step runs after this call has returned and the
        // argument may be gone.
        return [this, name](IntStep& step) {
            journal.push_back(name + "(" + std::to_string(step.result) + ")");
            step.success(step.result + 1);
        };
    }
    static std::vector<int> Ints(const ControlFlow& flow, int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) {
            const std::any value = flow.GetResult(i);
            // -1 stands for an index without a result. A stored value of another type would make
            // any_cast throw.
            values.push_back(value.has_value() ? std::any_cast<int>(value) : -1);
        }
        return values;
    }

    std::vector<std::string> journal;
};

TEST_F(ControlFlowTest, StepsPassTheirResultsOnAndTheCompletionHandlerSeesTheChainBeforeItIsReset) {
    std::vector<int> seen;
    ControlFlow::Create()
        ->Add<int>(AddOne("a"))
        .Add<int>(AddOne("b"))
        .Add<int>(AddOne("c"))
        .Start([&seen](ControlFlow& flow) {
            // Copied while the handler runs, as the chain is reset afterwards. Index 3 lies past
            // the three results and gives -1.
            seen = Ints(flow, 4);
            EXPECT_EQ(std::any_cast<int>(flow.GetResult(2)), 3);
            EXPECT_FALSE(flow.GetResult(-1).has_value());
        });
    EXPECT_THAT(journal, ElementsAre("a(0)", "b(1)", "c(2)"));
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, -1));
}

TEST_F(ControlFlowTest, AnErrorBreaksTheChainWithItsMessageUnlessTheChainContinuesOnError) {
    auto failing = [this](IntStep& step) {
        journal.push_back("fail(" + std::to_string(step.result) + ")");
        step.error("bad input");
    };
    bool completed = false;
    ControlFlow::Create()
        ->Add<int>(AddOne("a"))
        .Add<int>(failing)
        .Add<int>(AddOne("c"))
        .OnError([this](const std::string& message) { journal.push_back("error: " + message); })
        .OnBreak([this](const std::string& reason) { journal.push_back("break: " + reason); })
        .Start([&completed](ControlFlow&) { completed = true; });
    // The error handler runs before the break handler, and both get the same text. Step c and the
    // completion handler are skipped.
    EXPECT_THAT(journal, ElementsAre("a(0)", "fail(1)", "error: bad input", "break: bad input"));
    EXPECT_FALSE(completed);

    journal.clear();
    std::vector<int> results;
    ControlFlow::Create()
        ->Add<int>(AddOne("a"))
        .Add<int>(failing)
        .Add<int>(AddOne("c"))
        .ContinueOnError()
        .OnError([this](const std::string& message) { journal.push_back("error: " + message); })
        .Start([&results](ControlFlow& flow) { results = Ints(flow, 3); });
    // The step after the failed one gets what the failed one received.
    EXPECT_THAT(journal, ElementsAre("a(0)", "fail(1)", "error: bad input", "c(1)"));
    // The failed step stores nothing, not even a gap: c turns 1 into 2 and that lands at index 1.
    // With failures, an index is therefore not the position of the step.
    EXPECT_THAT(results, ElementsAre(1, 2, -1));
}

TEST_F(ControlFlowTest, BreakReportsItsReasonOrNoParticularReason) {
    for (const std::optional<std::string>& reason :
         {std::optional<std::string>("done early"), std::optional<std::string>(""), std::optional<std::string>()}) {
        std::string explained;
        ControlFlow::Create()
            ->Add<int>([reason](IntStep& step) { step.Break(reason); })
            .Add<int>(AddOne("never"))
            .OnBreak([&explained](const std::string& why) { explained = why; })
            .Start();
        // A reason without text is reported like a missing one.
        EXPECT_EQ(explained, reason && !reason->empty() ? *reason : "No particular reason");
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(ControlFlowTest, AWaitRunsTheNextStepAfterItsTimeAndRecordsTheResultItPassesOn) {
    std::vector<int> results;
    ControlFlow::Create()
        ->Add<int>(AddOne("a"))
        .Wait(2)
        .Add<int>(AddOne("b"))
        .WaitAFrame()
        .Start([&results](ControlFlow& flow) { results = Ints(flow, 4); });
    EXPECT_THAT(journal, ElementsAre("a(0)"));
    // Seven frames make 1.75 seconds, just short of the wait of 2; the eighth reaches it exactly,
    // as 0.25 has no rounding error in binary.
    Frames(7, 0.25f);
    EXPECT_THAT(journal, ElementsAre("a(0)"));
    Frame(0.25f);
    EXPECT_THAT(journal, ElementsAre("a(0)", "b(1)"));
    EXPECT_TRUE(results.empty());
    Frame(0.25f);
    // Each wait passes its input on and takes a slot of its own: 1 from a, 1 from the wait, 2 from
    // b, 2 from the frame wait.
    EXPECT_THAT(results, ElementsAre(1, 1, 2, 2));
}

TEST_F(ControlFlowTest, AStepEndsOnceAndAStepEndingAfterItsChainWasResetOrRestartedDoesNothing) {
    IntStep* first = nullptr;
    int completions = 0;
    std::string errors;
    auto chain = ControlFlow::Create();
    chain->Add<int>([&first](IntStep& step) { first = &step; })
        .Add<int>(AddOne("b"))
        .OnError([&errors](const std::string& message) { errors += message; })
        .Start([&completions](ControlFlow&) { ++completions; });
    // Copies, so that the calls below do not depend on the step that `first` points to, which
    // belongs to the chain.
    auto firstSuccess = first->success;
    auto firstError = first->error;
    // Runs the rest of the chain at once: b, the completion handler and the reset. The two calls
    // after it come from a step that has already ended.
    firstSuccess(10);
    firstSuccess(20);
    firstError("late");
    EXPECT_THAT(journal, ElementsAre("b(10)"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(errors, "");

    // The chain went back to the pool and is taken again.
    auto reused = ControlFlow::Create();
    // The checks below mean something only if the pool returns the same object, so the test stops
    // otherwise. The settings of its previous use, such as the error handler, must be gone.
    ASSERT_EQ(reused, chain);
    EXPECT_FALSE(reused->continueOnError);
    EXPECT_FALSE(reused->owner);
    EXPECT_FALSE(reused->OnErrorCallback);
    EXPECT_FALSE(reused->GetResult(0).has_value());
    reused->Add<int>([&first](IntStep& step) { first = &step; }).Add<int>(AddOne("c")).Start();
    auto beforeRestart = first->success;
    // Starts the first step again, which sets `first` anew. The callback saved above belongs to
    // the run before and must not advance this one.
    reused->Restart();
    beforeRestart(5);
    EXPECT_THAT(journal, ElementsAre("b(10)"));
    first->success(7);
    EXPECT_THAT(journal, ElementsAre("b(10)", "c(7)"));
}

TEST_F(ControlFlowTest, WaitTimersEndWithTheirChainAndARestartDuringAWaitRunsTheNextStepOnce) {
    // Two chains without owner: resetting one leaves the other's wait alone.
    auto one = ControlFlow::Create();
    one->Add<int>(AddOne("one")).Wait(1).Add<int>(AddOne("one-after")).Start();
    ControlFlow::Create()->Add<int>(AddOne("two")).Wait(1).Add<int>(AddOne("two-after")).Start();
    one->Restart();
    Frames(5, 0.25f);
    // The order is left open because both waits end in the same stretch of frames. A second
    // "one-after(1)" would mean that the timer from before the restart survived; a missing
    // "two-after(1)" would mean that the restart stopped a wait of the other chain.
    EXPECT_THAT(journal, UnorderedElementsAre("one(0)", "two(0)", "one(0)", "two-after(1)", "one-after(1)"));

    // A chain without owner: its reset stops its own wait.
    journal.clear();
    auto loose = ControlFlow::Create();
    loose->Add<int>(AddOne("loose")).Wait(1).Add<int>(AddOne("loose-after")).Start();
    loose->Break({});
    // 1.25 seconds, longer than the wait of 1, so a timer that was still alive would have fired by
    // now.
    Frames(5, 0.25f);
    EXPECT_THAT(journal, ElementsAre("loose(0)"));

    // A chain with an owner: its reset stops its wait.
    journal.clear();
    // Only the address serves as the owner's identity; the value is not used.
    int ownerKey = 0;
    auto owned = ControlFlow::Create();
    owned->Owner(&ownerKey).Add<int>(AddOne("owned")).Wait(1).Add<int>(AddOne("owned-after")).Start();
    owned->Break("stop");
    Frames(5, 0.25f);
    EXPECT_THAT(journal, ElementsAre("owned(0)"));
    // The silent journal alone could hide a timer that fires without effect, so the timer list is
    // asked as well.
    EXPECT_EQ(Timer::FindByOwner(&ownerKey), Timer::EMPTY_TASK);
}

}  // namespace
}  // namespace OrvexGames
