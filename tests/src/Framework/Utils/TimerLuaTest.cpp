/*
 * Exercises the timer service as scripts see it: creation, lookups, stops and the workers that run
 * Lua functions. Scripts collect results in a global notes table, frames advance the clock, and
 * the test compares the joined notes or the engine log. Waiting tasks join the running ones at the
 * next update, so a frame has to pass before an effect is expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TimerTask.h"
#include "support/ShellEngine.h"

namespace {

using engine::LogLevel;
using OrvexGames::LuaMap;
using OrvexGames::Timer;
using OrvexGames::TimerTask;

class TimerLuaTest : public testing_support::ShellEngine {
protected:
    TimerLuaTest() {
        LuaMap::RegisterType<Timer>("Timer");
        LuaMap::RegisterType<TimerTask>("TimerTask");
        // The conversion to text lets booleans and nil be noted too, which table.concat would
        // refuse.
        Run("notes = {} function note(text) notes[#notes + 1] = tostring(text) end");
    }
    std::string Notes() { return Run("return table.concat(notes, ',')"); }
};

TEST_F(TimerLuaTest, WaitRunsItsFunctionInANewWorkerWhenItCompletes) {
    Run("Timer.Wait(0.5, function() note(currentRunningWorker() ~= nil) end)");
    Frame(0.25f);
    EXPECT_EQ(Notes(), "");
    // The second frame reaches 0.25 + 0.25 = 0.5 seconds and completes the wait. The third one
    // shows that it does not complete again.
    Frames(2, 0.25f);
    EXPECT_EQ(Notes(), "true");
}

TEST_F(TimerLuaTest, OnFrameRunsItsFunctionInANewWorkerAtEveryUpdate) {
    // Keying by coroutine counts distinct workers. The table also keeps them alive, so a later
    // worker cannot reuse the identity of a collected one.
    Run("workersSeen = {} Timer.OnFrame(function() workersSeen[coroutine.running()] = true note('frame') "
        "end)");
    Frames(3, 0.25f);
    EXPECT_EQ(Notes(), "frame,frame,frame");
    EXPECT_EQ(Run("local n = 0 for _ in pairs(workersSeen) do n = n + 1 end return n"), "3");
}

TEST_F(TimerLuaTest, AFunctionThatFailsIsReportedByItsWorkerAndTheTimerGoesOn) {
    Run("Timer.OnFrame(function() error('broken', 0) end) Timer.OnFrame(function() note('frame') end)");
    Frames(2, 0.25f);
    EXPECT_EQ(Notes(), "frame,frame");
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    // A search anchored at position 0 tests for a prefix, so text that follows the message is
    // allowed. Level 0 in the Lua error call keeps the source position out of its front.
    EXPECT_EQ(log.Entries()[0].text.rfind("broken", 0), 0u);
}

TEST_F(TimerLuaTest, LookupsAndStops) {
    Run("a = Timer.Create(1, 1):Tag('x') b = Timer.Create(1, 1):Tag('x') owner = {} c = "
        "Timer.Wait(1):Owner(owner)");
    EXPECT_EQ(Run("return rawequal(Timer.FindByTag('x'), a)"), "true");
    // The list keeps creation order, so b comes second.
    EXPECT_EQ(Run("local all = Timer.FindAllByTag('x') return #all .. tostring(rawequal(all[2], b))"),
              "2true");
    EXPECT_EQ(Run("return #Timer.FindAllByTag('none')"), "0");
    EXPECT_EQ(Run("return rawequal(Timer.FindByOwner(owner), c)"), "true");
    EXPECT_EQ(Run("return rawequal(Timer.FindByOwner({}), Timer.EMPTY_TASK)"), "true");
    EXPECT_EQ(Run("return rawequal(Timer.Stop('none'), Timer.EMPTY_TASK)"), "true");
    Frame(0.25f);
    EXPECT_EQ(Run("return Timer.ActiveTasksCount .. ',' .. #Timer.TimersTasks"), "3,3");
    EXPECT_EQ(Run("return Timer.RealTimeDelta"), "0.25");
    Run("Timer.StopOwnedBy(owner) Timer.StopAllWithTag('x')");
    EXPECT_EQ(Run("return tostring(a.Running or b.Running or c.Running)"), "false");
    // No update has run since the stops, so the stopped task is still listed. Its owner therefore
    // still finds it, and completion sets its progress to 1.
    Run("Timer.CompleteByOwner(owner)");
    EXPECT_EQ(Run("return c.Progress"), "1");
}

TEST_F(TimerLuaTest, ForLuaFunctionsAValueIsCheckedOnlyByRunInWorker) {
    // The 5 is accepted as an action when the task is made. The error comes from the worker start
    // during the update, and the other task still gets its frame.
    Run("Timer.Wait(0, 5) Timer.OnFrame(function() note('frame') end)");
    Frame(0.25f);
    EXPECT_EQ(Notes(), "frame");
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries()[0].text.rfind("boot/workers:", 0), 0u) << log.Entries()[0].text;
}

}  // namespace
