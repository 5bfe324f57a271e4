/*
 * Covers a single task as a Lua object: its chained setters, its visible fields, the arguments its
 * functions receive and the errors it logs. Scripts note results in a global table, and some
 * checks read the same task from C++ to show that both sides share one object. Step functions are
 * checked when they run, whereas the completion rule for endless tasks is checked as the function
 * is set.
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

class TimerTaskLuaTest : public testing_support::ShellEngine {
protected:
    TimerTaskLuaTest() {
        LuaMap::RegisterType<Timer>("Timer");
        LuaMap::RegisterType<TimerTask>("TimerTask");
        Run("notes = {} function note(text) notes[#notes + 1] = tostring(text) end");
    }
    std::string Notes() { return Run("return table.concat(notes, ',')"); }
};

TEST_F(TimerTaskLuaTest, EverySetterReturnsTheTask) {
    EXPECT_EQ(
        Run("local t = Timer.Create(1, 2)\n"
            "local chained = t:Tag('x'):Unique():Owner({}):Pause():Unpause():IgnoreTimeScale():Rewind()\n"
            "  :RandomizeTime(0, 0):DestroyOnStop(true):OnStep(note):OnComplete(note):OnStop(note)\n"
            "  :Start():Destroy()\n"
            "return rawequal(t, chained)"),
        "true");
}

TEST_F(TimerTaskLuaTest, ScriptsReadAndWriteTheVisibleFields) {
    Run("t = Timer.Create(1, 2)");
    EXPECT_EQ(Run("return t.Duration .. ',' .. t.Repeat .. ',' .. t.RunCount .. ',' .. tostring(t.Running)"),
              "1,2,0,false");
    Run("t.Duration = 0.25 t.Repeat = 4 t.stepProgress = 0.5 t.RunCount = 1\n"
        "t.Paused = true t.IsUnique = true");
    // An empty owner finds the first task without one, which is t, the sole task here. The C++
    // checks that follow thus see what the script wrote.
    std::shared_ptr<TimerTask> task = Timer::FindByOwner({});
    EXPECT_EQ(task->Duration, 0.25f);
    EXPECT_EQ(task->Repeat, 4);
    EXPECT_EQ(task->stepProgress, 0.5f);
    EXPECT_EQ(task->RunCount, 1);
    EXPECT_TRUE(task->Paused);
    EXPECT_TRUE(task->IsUnique);
    // An unset tag reads as nil, while the empty string written below stays a real tag.
    EXPECT_EQ(Run("return type(t.tag)"), "nil");
    Run("t.tag = ''");
    EXPECT_EQ(task->tag, std::optional<std::string>(""));
    EXPECT_EQ(Run("local owner = {} t.owner = owner return rawequal(t.owner, owner)"), "true");
}

TEST_F(TimerTaskLuaTest, StepAndCompletionFunctionsGetTheirArguments) {
    Run("t = Timer.Create(0, 2)\n"
        "t:OnStep(function(task) note(rawequal(task, t)) end)\n"
        "t:OnComplete(function(value) note(value) end, 'completed')\n"
        "t:OnStop(function(...) note(select('#', ...)) end)\n"
        "u = Timer.Create(0, 1):OnStep(function(value) note(value) end, 'stepped')");
    Frames(2, 0.25f);
    // The newest task is walked first, so u notes "stepped" before t notes its first true. In the
    // second frame t steps again, completes with its argument and calls its stop function with
    // none, hence the 0.
    EXPECT_EQ(Notes(), "stepped,true,true,completed,0");
}

TEST_F(TimerTaskLuaTest, WithoutAFunctionOnStepAndOnCompleteActNow) {
    Run("t = Timer.Create(1, 4) t:OnStep()");
    // Calling without a function performs one step at once: one of four gives 1 / 4 = 0.25.
    EXPECT_EQ(Run("return t.RunCount .. ',' .. t.Progress"), "1,0.25");
    Run("t:OnComplete()");
    EXPECT_EQ(Run("return t.Progress"), "1");
}

TEST_F(TimerTaskLuaTest, StepFunctionsThatAreNoFunctionsFailWhenTheyRun) {
    // The 5 replaces the step function given at creation, so that function adds no note and the
    // failure surfaces at the update.
    Run("Timer.OnFrame(note):OnStep(5) Timer.OnFrame(function() note('frame') end)");
    Frame(0.25f);
    EXPECT_EQ(Notes(), "frame");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text, "action (arg 1) should be function");
}

TEST_F(TimerTaskLuaTest, AFiniteTaskWhoseStepFailsFinishesAndTheOlderTasksGoOn) {
    Run("Timer.OnFrame(function() note('older') end) failing = Timer.Create(0, 1):OnStep('x')");
    Frames(2, 0.25f);
    EXPECT_EQ(Notes(), "older,older");
    // The step is counted before its action fails, so one failed step reaches the count of 1 and
    // the task ends. A second frame therefore logs nothing more.
    EXPECT_EQ(Run("return failing.RunCount .. ',' .. tostring(failing.Running)"), "1,false");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "action (arg 1) should be function");
}

TEST_F(TimerTaskLuaTest, OnCompleteOfAnEndlessTaskLogsAnError) {
    // No frame is needed, because the error is logged as the completion function is set.
    Run("Timer.OnFrame(note):OnComplete(note)");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text,
              "Timer => OnComplete action will never execute! Did you mean OnStep() ?");
}

}  // namespace
