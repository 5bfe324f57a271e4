/*
 * Checks the order in which chained steps run, by having routines, actions and frames write to one
 * shared journal. Most tests start a chain on a component of a host object, tick the engine by
 * hand and compare the journal with the expected sequence; one steps a chain directly, without the
 * engine. Besides the order, they look at the state a chain is left in once it has finished or
 * failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Utils/Coroutines.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Routine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "support/LogCapture.h"

namespace {

using OrvexGames::Coroutines;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

class Host : public engine::Component {};

engine::Routine Frames(Journal* journal, std::string name, int frames) {
    journal->push_back(name + " begins");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    journal->push_back(name + " ends");
}

class CoroutinesTest : public ::testing::Test {
protected:
    std::function<void()> Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }
    // The marker goes in before the tick, so whatever follows a "frame" entry happened during that
    // frame.
    void Frame() {
        journal.push_back("frame");
        engine.Tick(0.25f);
    }

    Journal journal;  // outlives the engine
    testing_support::LogCapture log;
    engine::Engine engine;
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(CoroutinesTest, AnActionAfterARoutineThatEndsAtOnceRunsInsideTheStartCall) {
    auto run = host->StartRoutine(Coroutines::Chain(Frames(&journal, "first", 0), Note("action")));
    EXPECT_THAT(journal, ElementsAre("first begins", "first ends", "action"));
    EXPECT_TRUE(run->IsDone());
}

TEST_F(CoroutinesTest, AnActionAfterAWaitingRoutineRunsInTheFrameItEnds) {
    host->StartRoutine(Coroutines::Chain(Frames(&journal, "first", 2), Note("action")));
    Frame();
    Frame();
    EXPECT_THAT(journal, ElementsAre("first begins", "frame", "frame", "first ends", "action"));
}

TEST_F(CoroutinesTest, TwoRoutinesRunOneAfterTheOther) {
    auto chain = Coroutines::Chain(Frames(&journal, "first", 1), Frames(&journal, "second", 1));
    // Building the chain runs neither routine; the first entry is written when the chain is
    // started.
    EXPECT_THAT(journal, IsEmpty());
    auto run = host->StartRoutine(std::move(chain));
    Frame();
    EXPECT_FALSE(run->IsDone());
    Frame();
    // The second routine begins in the very frame the first one ends, but its own wait then takes
    // another frame, so two waits of one frame need two ticks.
    EXPECT_THAT(journal,
                ElementsAre("first begins", "frame", "first ends", "second begins", "frame", "second ends"));
    EXPECT_TRUE(run->IsDone());
}

TEST_F(CoroutinesTest, AResumptionAfterTheEndCallsNothing) {
    auto steps = Coroutines::Chain(engine::Routine(), Note("action")).TakeSteps();
    EXPECT_EQ(steps->Step().kind(), engine::Wait::Kind::Nested);  // the engine runs the first routine
    EXPECT_EQ(steps->Step().kind(), engine::Wait::Kind::Done);
    EXPECT_EQ(steps->Step().kind(), engine::Wait::Kind::Done);
    EXPECT_THAT(journal, ElementsAre("action"));
}

TEST_F(CoroutinesTest, AFailingActionEndsTheChainAndIsCalledOnce) {
    int calls = 0;
    auto run = host->StartRoutine(Coroutines::Chain(Frames(&journal, "first", 1), [&] {
        ++calls;
        throw std::runtime_error("action failed");
    }));
    Frame();
    // This further frame would raise the count to 2 if the failed chain were resumed.
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(run->IsRunning());
    // A chain that failed is neither running nor done, which tells it from one that completed.
    EXPECT_FALSE(run->IsDone());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_THAT(log.Texts().back(), ::testing::HasSubstr("action failed"));
}

}  // namespace
