/*
 * Pins down the timer service from C++, frame by frame. A new task waits until the next update,
 * then joins the running list, which is walked from its last entry to its first; finished or
 * stopped tasks are dropped as the walk reaches them. Stops and completions by tag or owner work
 * on a snapshot in list order, running tasks before waiting ones. Most tests attach actions that
 * write to a shared journal and compare its order after a chosen number of frames, so the order in
 * which tasks are created decides the expected text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/HideFlags.h"
#include "support/ShellEngine.h"

namespace {

using OrvexGames::TaskOwner;
using OrvexGames::Timer;
using OrvexGames::TimerTask;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TimerTest : public testing_support::ShellEngine {
protected:
    // Makes an action that appends its text to the journal. It copies the text, so several actions
    // can differ, but reaches the journal through the fixture.
    TimerTask::Action Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }

    std::vector<std::string> journal;
};

TEST_F(TimerTest, TheFirstTaskPutsTheTimerOnAHiddenHostObject) {
    EXPECT_EQ(engine::GameObject::Find("MONO_PROXY"), nullptr);
    Timer::Create(1, 1);
    // A second task must not add a second timer component, which the count at the host object
    // checks below.
    Timer::Create(1, 1);
    engine::GameObject* host = engine::GameObject::Find("MONO_PROXY");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->hideFlags(), engine::HideFlags::HideAndDontSave);
    // The host belongs to no scene, so loading another scene does not take it away.
    EXPECT_EQ(host->scene(), nullptr);
    EXPECT_EQ(host->GetComponents<Timer>().size(), 1u);

    // It survives scene loads and goes on updating.
    auto task = Timer::OnFrame(Note("step"));
    engine.LoadEmptyScene();
    Frames(2, 0.25f);
    EXPECT_EQ(engine::GameObject::Find("MONO_PROXY"), host);
    EXPECT_THAT(journal, ElementsAre("step", "step"));
}

TEST_F(TimerTest, AfterCloseTheServiceStartsAgainOnTheSameHostObject) {
    auto dropped = Timer::OnFrame(Note("dropped"));
    Frame(0.25f);
    // Closing discards the listed tasks. The old task noted one frame before this and notes
    // nothing afterwards, though the test still holds a pointer to it.
    Timer::Close();
    Timer::OnFrame(Note("new"));
    Frames(2, 0.25f);
    EXPECT_THAT(journal, ElementsAre("dropped", "new", "new"));
    engine::GameObject* host = engine::GameObject::Find("MONO_PROXY");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponents<Timer>().size(), 1u);
}

TEST_F(TimerTest, ANewTaskStartsAtTheNextUpdate) {
    auto counting = Timer::Create(0.5f, 1);
    auto everyFrame = Timer::OnFrame(Note("frame"));
    auto immediate = Timer::Wait(0, Note("wait 0"));
    EXPECT_FALSE(counting->Running);
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);

    // All three tasks start here. The wait of 0 completes in this same update, so two of the three
    // remain.
    Frame(0.25f);
    EXPECT_TRUE(counting->Running);
    EXPECT_EQ(counting->stepProgress, 0.25f);
    EXPECT_THAT(journal, ElementsAre("wait 0", "frame"));  // the running list is walked from its end
    EXPECT_FALSE(immediate->Running);
    EXPECT_EQ(Timer::ActiveTasksCount(), 2);  // the completed wait is dropped in its update
}

TEST_F(TimerTest, AStepDropsTheTimeBeyondItsDuration) {
    auto task = Timer::Create(1, 3);
    // The step comes at 1 second and the other 0.5 is thrown away, so the second step needs two
    // more frames of 0.5 and not one. Carrying the remainder over would change the checks below.
    Frame(1.5f);
    EXPECT_EQ(task->RunCount, 1);
    EXPECT_EQ(task->stepProgress, 0);
    Frame(0.5f);
    EXPECT_EQ(task->RunCount, 1);
    EXPECT_EQ(task->stepProgress, 0.5f);
    Frame(0.5f);
    EXPECT_EQ(task->RunCount, 2);
}

TEST_F(TimerTest, AFiniteTaskStepsThenCompletesStopsAndIsDropped) {
    auto task = Timer::Create(0.5f, 2);
    // Progress is the share of steps done, already counted when the action runs: 1 / 2 = 0.5, then
    // 2 / 2 = 1. The conversion to text prints six decimals.
    task->OnStep([&](TimerTask& self) { journal.push_back("step " + std::to_string(self.Progress())); })
        .OnComplete(Note("complete"))
        .OnStop(Note("stop"));
    Frame(0.5f);
    EXPECT_THAT(journal, ElementsAre("step 0.500000"));
    Frame(0.5f);
    // The last step, the completion and the stop happen in this order within one update, and the
    // task is dropped there too.
    EXPECT_THAT(journal, ElementsAre("step 0.500000", "step 1.000000", "complete", "stop"));
    EXPECT_FALSE(task->Running);
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
    Frame(0.5f);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TimerTest, AFiniteTaskCompletesOnceItsCountIsReachedOrPassed) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<TimerTask>(std::vector<std::string>& notes)> make;
    };
    const Case cases[] = {
        {"repeat 0", [](std::vector<std::string>&) { return Timer::Create(1, 0); }},
        {"steps run by hand beyond the count",
         [](std::vector<std::string>&) {
             auto task = Timer::Create(1, 1);
             // Two steps by hand take the count to 2 with a limit of 1. A check for equality would
             // miss this and let the task run on.
             task->OnStep().OnStep();
             return task;
         }},
        {"a step action that fails after counting",
         [](std::vector<std::string>& notes) {
             auto task = Timer::Create(0, 1);
             task->OnStep([&notes, failed = false]() mutable {
                 // The exchange returns the old value, so the first call throws and later ones
                 // would note a step. The count is already 1 at the throw, which suffices for
                 // completion.
                 if (!std::exchange(failed, true)) throw std::runtime_error("step failed");
                 notes.push_back("step");
             });
             return task;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto task = c.make(journal);
        task->OnComplete(Note("complete"));
        Frames(2, 0.25f);
        // Two frames have run, so a task completing again at the second one would show up as a
        // count of 2.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete"), 1);
        EXPECT_FALSE(task->Running);
        EXPECT_EQ(Timer::ActiveTasksCount(), 0);
    }
}

TEST_F(TimerTest, AStoppedWaitingTaskNeverStarts) {
    for (bool destroyOnStop : {true, false}) {
        SCOPED_TRACE(destroyOnStop ? "destroyed on stop" : "kept on stop");
        journal.clear();
        auto task = Timer::OnFrame(Note("step"));
        task->OnStop(Note("stop")).DestroyOnStop(destroyOnStop);
        // The task is still on the waiting list, yet its stop action runs at once. The following
        // update must discard the task without starting it or calling that action again.
        task->Stop();
        EXPECT_THAT(journal, ElementsAre("stop"));
        Frames(2, 0.25f);
        EXPECT_THAT(journal, ElementsAre("stop"));
        EXPECT_FALSE(task->Running);
        EXPECT_EQ(Timer::ActiveTasksCount(), 0);
    }
}

TEST_F(TimerTest, ATaskKeptOnStopStaysListedAndResumesItsCount) {
    auto task = Timer::Create(0, 5);
    task->DestroyOnStop(false);
    Frames(2, 0.25f);
    task->Stop();
    // A task kept on stop is neither advanced nor dropped by this update: it remains listed with
    // its count at 2.
    Frame(0.25f);
    EXPECT_EQ(Timer::ActiveTasksCount(), 1);
    EXPECT_EQ(task->RunCount, 2);
    // Starting resumes the count, so the next frame gives 2 + 1 = 3 and adds no second list entry.
    task->Start();
    Frame(0.25f);
    EXPECT_EQ(task->RunCount, 3);
    EXPECT_EQ(Timer::ActiveTasksCount(), 1);
}

TEST_F(TimerTest, StartingAUniqueTaskStopsTheRunningTasksWithItsTag) {
    Timer::OnFrame([] {})->Tag("x").OnStop(Note("first x stopped"));
    Timer::OnFrame([] {})->Tag("x").OnStop(Note("second x stopped"));
    auto other = Timer::OnFrame([] {});
    other->Tag("y");
    Frame(0.25f);
    // The rule takes effect when the unique task starts in the next update, not when it is created
    // or marked. The tasks tagged x are then stopped in list order.
    auto unique = Timer::OnFrame([] {});
    unique->Tag("x").Unique();
    Frame(0.25f);
    EXPECT_THAT(journal, ElementsAre("first x stopped", "second x stopped"));
    EXPECT_TRUE(unique->Running);
    EXPECT_TRUE(other->Running);

    // Without a real tag the rule stops nothing.
    journal.clear();
    // An empty tag and a missing one each appear on a running task first and then on a unique
    // task, so neither kind may count as a match for its like.
    Timer::OnFrame([] {})->Tag("").OnStop(Note("empty tag stopped"));
    Timer::OnFrame([] {})->OnStop(Note("untagged stopped"));
    Frame(0.25f);
    Timer::OnFrame([] {})->Tag("").Unique();
    Timer::OnFrame([] {})->Unique();
    Frame(0.25f);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TimerTest, LookupsThatFindNothingReturnTheSharedEmptyObjects) {
    auto tagged = Timer::Create(1, 1);
    tagged->Tag("x");
    int owner = 0;
    EXPECT_EQ(Timer::Stop("none"), Timer::EMPTY_TASK);
    EXPECT_EQ(Timer::FindByTag("none"), Timer::EMPTY_TASK);
    EXPECT_EQ(Timer::FindByOwner(&owner), Timer::EMPTY_TASK);
    // These compare pointers: different tags that match nothing share one empty list, so callers
    // must not add to it.
    EXPECT_EQ(Timer::FindAllByTag("none"), Timer::FindAllByTag("other"));
    EXPECT_TRUE(Timer::FindAllByTag("none")->empty());
    // A lookup that finds something builds a new list per call, so two results with the same
    // contents have different addresses.
    EXPECT_NE(Timer::FindAllByTag("x"), Timer::FindAllByTag("x"));
}

TEST_F(TimerTest, LookupsSearchTheRunningListBeforeTheWaitingOne) {
    auto running = Timer::Create(1, 1);
    running->Tag("t");
    Frame(0.25f);
    auto waiting = Timer::Create(1, 1);
    waiting->Tag("t");
    auto untagged = Timer::Create(1, 1);
    EXPECT_EQ(Timer::FindByTag("t"), running);
    EXPECT_THAT(*Timer::FindAllByTag("t"), ElementsAre(running, waiting));
    // Looking for no tag matches tasks that have none. The running and the first waiting task
    // carry "t", so the later one is found.
    EXPECT_EQ(Timer::FindByTag(std::nullopt), untagged);
    EXPECT_EQ(Timer::FindByOwner({}), running);  // the first task without an owner
}

TEST_F(TimerTest, StopsByTagTellAnEmptyTagFromNone) {
    auto untagged = Timer::OnFrame([] {});
    auto empty = Timer::OnFrame([] {});
    empty->Tag("");
    auto named = Timer::OnFrame([] {});
    named->Tag("x");
    Frame(0.25f);
    // This reaches the task with no tag but leaves the one whose tag is the empty string, which
    // needs the stop by tag below.
    Timer::StopAllWithoutTag();
    EXPECT_FALSE(untagged->Running);
    EXPECT_TRUE(empty->Running);
    Timer::StopAllWithTag("");
    EXPECT_FALSE(empty->Running);
    EXPECT_TRUE(named->Running);
}

TEST_F(TimerTest, StopAllStopsTheRunningTasksThenTheWaitingOnes) {
    Timer::OnFrame([] {})->OnStop(Note("running 1"));
    Timer::OnFrame([] {})->OnStop(Note("running 2"));
    Frame(0.25f);
    Timer::OnFrame([] {})->OnStop(Note("waiting"));
    Timer::StopAll();
    // Stops run in list order, unlike the update, which goes from the last task to the first.
    EXPECT_THAT(journal, ElementsAre("running 1", "running 2", "waiting"));
    Frame(0.25f);
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
}

TEST_F(TimerTest, OwnersScopeStopsCompletionsAndLookups) {
    // The values of a and b are not used; their addresses serve as two distinct owners.
    int a = 0;
    int b = 0;
    Timer::OnFrame([] {})->Owner(&a).OnStop(Note("a running"));
    auto ofB = Timer::OnFrame([] {});
    ofB->Owner(&b).OnStop(Note("b running"));
    Frame(0.25f);
    auto waiting = Timer::Wait(1, Note("a waiting complete"));
    waiting->Owner(&a).OnStop(Note("a waiting"));
    EXPECT_EQ(Timer::FindByOwner(&b), ofB);

    // An empty owner is not a wildcard: neither call touches the owned tasks.
    Timer::StopOwnedBy({});
    Timer::CompleteByOwner({});
    EXPECT_THAT(journal, IsEmpty());
    Timer::StopOwnedBy(&a);
    // The waiting task is stopped as well, without its completion action, so "a waiting complete"
    // is missing.
    EXPECT_THAT(journal, ElementsAre("a running", "a waiting"));
    EXPECT_TRUE(ofB->Running);
}

TEST_F(TimerTest, CompletingAWaitingTaskByOwnerLetsItRunItsCourse) {
    int owner = 0;
    auto task = Timer::Wait(0.5f, Note("complete"));
    task->Owner(&owner);
    // Completing by hand runs the action and sets the progress to 1, but leaves the task on the
    // waiting list. The next update starts it, it counts 0.25 + 0.25 up to its 0.5 seconds, and
    // the action runs a second time.
    Timer::CompleteByOwner(&owner);
    EXPECT_THAT(journal, ElementsAre("complete"));
    EXPECT_EQ(task->Progress(), 1);
    Frame(0.25f);
    EXPECT_TRUE(task->Running);
    Frame(0.25f);
    EXPECT_THAT(journal, ElementsAre("complete", "complete"));
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
}

TEST_F(TimerTest, StopsAndCompletionsWalkASnapshot) {
    // Actions that create tasks and stop others, visited already or not yet.
    auto second = Timer::OnFrame([] {});
    auto first = Timer::OnFrame([] {});
    std::shared_ptr<TimerTask> created;
    first->OnStop([&] {
        // The second task was created earlier, so the stop has already visited it and this stops
        // it again. In the update a visited task is one thing, here the snapshot must bear both
        // repeats and additions.
        second->Stop();
        if (!created) created = Timer::OnFrame(Note("created"));
    });
    Frame(0.25f);
    Timer::StopAll();
    EXPECT_FALSE(second->Running);
    Frame(0.25f);
    // The task created during the stop was not in the snapshot, so it survives and steps in this
    // frame.
    EXPECT_THAT(journal, ElementsAre("created"));

    int owner = 0;
    std::shared_ptr<TimerTask> later;
    Timer::Wait(1)->Owner(&owner).OnComplete([&] {
        later = Timer::Wait(1);
        later->Owner(&owner);
    });
    Timer::CompleteByOwner(&owner);
    ASSERT_NE(later, nullptr);
    // The new task has the same owner but joined after the snapshot was taken. Walking the live
    // list would complete it too, and its progress would not be 0.
    EXPECT_EQ(later->Progress(), 0);
}

TEST_F(TimerTest, ATaskStoppedDuringTheUpdateIsDroppedWhenTheWalkReachesIt) {
    // The walk goes from the last task to the first.
    auto first = Timer::OnFrame(Note("first"));
    Timer::OnFrame([&] {
        journal.push_back("last");
        first->Stop();  // not visited yet: dropped in this update
    });
    Frame(0.25f);
    EXPECT_THAT(journal, ElementsAre("last"));
    EXPECT_EQ(Timer::ActiveTasksCount(), 1);

    // Clears the list, so the counts of the second half start from nothing.
    Timer::StopAll();
    Frame(0.25f);
    // Declared before the task that stops it, because the action captures the variable by
    // reference, and filled in afterwards so that the walk visits it first.
    std::shared_ptr<TimerTask> last;
    Timer::OnFrame([&] { last->Stop(); });  // visited already: dropped at the next update
    last = Timer::OnFrame([] {});
    Frame(0.25f);
    // The stopped task was passed before its stop, so it still counts until the following update.
    EXPECT_EQ(Timer::ActiveTasksCount(), 2);
    Frame(0.25f);
    EXPECT_EQ(Timer::ActiveTasksCount(), 1);
}

TEST_F(TimerTest, TasksCreatedOrStartedDuringTheUpdateAdvanceFromTheNextOne) {
    std::shared_ptr<TimerTask> created;
    std::shared_ptr<TimerTask> started;
    Timer::OnFrame([&] {
        if (created) return;
        created = Timer::OnFrame(Note("created"));
        started = Timer::OnFrame(Note("started"));
        // An explicit start marks the task as running at once, but the current walk does not
        // advance it, so the journal stays empty after this frame.
        started->Start();
    });
    Frame(0.25f);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(started->Running);
    EXPECT_FALSE(created->Running);
    Frame(0.25f);
    // The started task joined the running list at once and the created one followed at this
    // update, so the walk from the end reaches the created one first.
    EXPECT_THAT(journal, ElementsAre("created", "started"));
}

TEST_F(TimerTest, AnActionErrorStaysWithItsTaskAndTheUpdateGoesOn) {
    auto first = Timer::OnFrame(Note("first"));
    auto failingOnce = Timer::OnFrame([&, failed = false]() mutable {
        if (!std::exchange(failed, true)) throw std::runtime_error("action failed");
        journal.push_back("failing once");
    });
    // A finite task whose every step fails has still counted its steps.
    auto failingSteps = Timer::Create(0, 1);
    failingSteps->OnStep([] { throw std::runtime_error("step failed"); })
        .OnComplete(Note("complete"))
        .OnStop(Note("stop"));
    auto failingCompletion = Timer::Wait(0, [] { throw std::runtime_error("completion failed"); });
    failingCompletion->OnStop(Note("stop after the failed completion"));
    Frame(0.25f);
    // The walk meets the tasks in reverse order of creation. A failed completion action still
    // leads to the stop action, a failed step still counts and completes its task, and the oldest
    // task runs last.
    EXPECT_THAT(journal, ElementsAre("stop after the failed completion", "complete", "stop", "first"));
    EXPECT_THAT(log.Texts(), ElementsAre("completion failed", "step failed", "action failed"));
    EXPECT_EQ(failingSteps->RunCount, 1);
    // Two of the four tasks are finite and finish here. The endless one that failed keeps its
    // place and steps normally in the next frame.
    EXPECT_EQ(Timer::ActiveTasksCount(), 2);  // the finished tasks are dropped
    Frame(0.25f);
    EXPECT_THAT(journal, ElementsAre("stop after the failed completion", "complete", "stop", "first",
                                     "failing once", "first"));
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(TimerTest, TheRealTimeClockStartsWithTheService) {
    // Set before the first task creates the service. If the clock counted from 0, the first delta
    // would be about 100 and the wait of 1 second would complete immediately.
    realTime = 100;  // the application has been running a while
    auto task = Timer::Wait(1, Note("complete"));
    task->IgnoreTimeScale();
    Frame(0.25f);
    EXPECT_EQ(Timer::RealTimeDelta, 0.25f);
    EXPECT_THAT(journal, IsEmpty());
    // Three more frames bring the real time to 4 x 0.25 = 1 second.
    Frames(3, 0.25f);
    EXPECT_THAT(journal, ElementsAre("complete"));
}

TEST_F(TimerTest, OnlyTasksThatIgnoreTheTimeScaleCountWhileTheEngineIsPaused) {
    // With a scale of 0 the scaled time does not advance. Four frames still bring 1 second of real
    // time, more than the 0.5 the second wait needs.
    engine::Time::SetTimeScale(0);
    Timer::Wait(0.5f, Note("scaled"));
    Timer::Wait(0.5f, Note("real"))->IgnoreTimeScale();
    Frames(4, 0.25f);
    EXPECT_THAT(journal, ElementsAre("real"));
}

TEST_F(TimerTest, PausedTimeIsNotCounted) {
    auto task = Timer::Create(1, 1);
    Frame(0.25f);
    task->Pause();
    // Four paused frames make 1 second, which would finish the task if it were counted.
    Frames(4, 0.25f);
    EXPECT_EQ(task->stepProgress, 0.25f);
    task->Start();  // starting unpauses
    Frame(0.25f);
    // The count goes on from where the pause held it: 0.25 + 0.25.
    EXPECT_EQ(task->stepProgress, 0.5f);
}

TEST_F(TimerTest, RandomizeTimeDrawsTheNextDurationAfterEachStepWithAnAction) {
    auto stepping = Timer::Create(1, -1);
    stepping->OnStep([] {}).RandomizeTime(1, 2);
    auto waiting = Timer::Wait(1);
    waiting->RandomizeTime(1, 2);
    // A frame of 2 seconds is as long as the largest duration that can be drawn, so it yields one
    // step whatever the draw. One frame here and five in the loop make the 6 steps checked below.
    Frame(2);
    // This wait has no action, so no new duration is drawn for it.
    EXPECT_EQ(waiting->Duration, 1);
    std::vector<float> durations;
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(stepping->Duration, 1);
        EXPECT_LE(stepping->Duration, 2);
        durations.push_back(stepping->Duration);
        Frame(2);
    }
    EXPECT_EQ(stepping->RunCount, 6);
    EXPECT_NE(durations.front(), durations.back());
}

TEST_F(TimerTest, ADestroyedEndlessTaskStepsWithoutActionUntilStopped) {
    auto task = Timer::OnFrame(Note("step"));
    Frame(0.25f);
    // Destroying drops the action but does not stop the task: it goes on counting, 1 step before
    // and 2 after, and stays listed until it is stopped.
    task->Destroy();
    Frames(2, 0.25f);
    EXPECT_THAT(journal, ElementsAre("step"));
    EXPECT_EQ(task->RunCount, 3);
    EXPECT_EQ(Timer::ActiveTasksCount(), 1);
    task->Stop();
    Frame(0.25f);
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
}

TEST_F(TimerTest, CompletingARunningTaskByHandLeavesItListedUntilStopped) {
    auto task = Timer::Create(1, 3);
    task->OnComplete(Note("complete"));
    Frame(0.25f);
    // Completion by hand ends the running state but does not drop the task, so the two frames
    // below leave it listed. The stop is what lets the next update remove it.
    task->OnComplete();
    EXPECT_THAT(journal, ElementsAre("complete"));
    EXPECT_FALSE(task->Running);
    Frames(2, 0.25f);
    EXPECT_EQ(Timer::ActiveTasksCount(), 1);
    task->Stop();
    Frame(0.25f);
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
}

TEST_F(TimerTest, OnCompleteOfAnEndlessTaskLogsAnErrorAndKeepsTheAction) {
    auto task = Timer::OnFrame([] {});
    task->OnComplete(Note("complete"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text,
              "Timer => OnComplete action will never execute! Did you mean OnStep() ?");
    // The error is a warning to the caller and not a refusal: the action was stored, and
    // completing by hand runs it.
    task->OnComplete();
    EXPECT_THAT(journal, ElementsAre("complete"));

    log.Clear();
    Timer::OnFrame([] {})->OnComplete([](int) {}, 1);  // the typed form says nothing
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(TimerTest, TheEmptyTaskStaysInert) {
    const auto& empty = Timer::EMPTY_TASK;
    // Lookups that find nothing share this one object. If it kept an action, a later caller could
    // trigger what an unrelated one had set.
    empty->OnStep(Note("step")).OnComplete(Note("complete")).OnStop(Note("stop"));
    empty->OnStep([](TimerTask&) {}).OnStep([](int) {}, 1);
    empty->Start();
    Frames(2, 0.25f);
    Timer::Stop("none");
    // Acting by hand on the empty task has to call nothing, even after actions were offered to it.
    empty->OnComplete();
    empty->OnStep();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(empty->Running);
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
}

// Watches, from outside the action, whether its captures still live after it
// destroyed its own task.
std::weak_ptr<int> destroyingActionCapture;
bool captureLivedOn = false;

TEST_F(TimerTest, AnActionMayStopDestroyOrReplaceItsOwnTask) {
    auto capture = std::make_shared<int>(0);
    destroyingActionCapture = capture;
    auto destroying = Timer::OnFrame([] {});
    // The closure takes the last strong reference, so the weak pointer expires when the action is
    // freed. The raw pointer to the task avoids a cycle in which the task owns an action that owns
    // the task.
    destroying->OnStep([self = destroying.get(), capture = std::move(capture)] {
        self->Destroy();
        captureLivedOn = !destroyingActionCapture.expired();
    });
    auto replacing = Timer::OnFrame([] {});
    replacing->OnStep([this, self = replacing.get()] {
        // A replacement set from within the action waits for the next step. The running call
        // finishes first, so "original" is noted in the first frame and "replacement" in the
        // second.
        self->OnStep(Note("replacement"));
        journal.push_back("original");
    });
    auto stopping = Timer::Wait(0);
    stopping->Tag("self").OnComplete([this] {
        // The stop by tag finds the task whose completion is under way. The action still runs to
        // its end and notes its text.
        Timer::Stop("self");
        journal.push_back("stopped itself");
    });
    Frames(2, 0.25f);
    EXPECT_THAT(journal, ElementsAre("stopped itself", "original", "replacement"));
    EXPECT_TRUE(captureLivedOn);
    EXPECT_TRUE(destroyingActionCapture.expired());  // dropped once the call was over
    // The destroyed task is endless and was not stopped, so it counts the second frame as well,
    // now without an action.
    EXPECT_EQ(destroying->RunCount, 2);
}

TEST_F(TimerTest, ReplacementsFromInsideNestedActionsEachWaitForTheirOwnAction) {
    auto inner = Timer::Create(1, -1);
    inner->OnStep([this, self = inner.get()] {
        self->OnStep(Note("inner replaced"));
        journal.push_back("inner");
    });
    auto outer = Timer::Create(1, -1);
    outer->OnStep([this, self = outer.get(), inner = inner.get()] {
        self->OnStep(Note("outer first replacement"));
        // Steps the inner task while the outer action is still running. When the inner call ends
        // it may install its own replacement, but the outer task's pending one has to wait for the
        // outer call.
        inner->OnStep();
        self->OnStep(Note("outer replaced"));  // the last one set wins
        journal.push_back("outer");
    });
    outer->OnStep();
    outer->OnStep();
    inner->OnStep();
    // The first outer step notes "inner" and then "outer". The second one uses the last
    // replacement, and the inner step uses its own. "outer first replacement" is absent because it
    // was overwritten before it could run.
    EXPECT_THAT(journal, ElementsAre("inner", "outer", "outer replaced", "inner replaced"));
}

TEST_F(TimerTest, AnActionIsNotCalledAgainFromWithinItself) {
    // A stop action that stops everything reaches its own task again.
    auto task = Timer::OnFrame([] {});
    task->OnStop([&] {
        journal.push_back("stop");
        // This reaches the task whose stop action is running. Without the rule against nested
        // calls, the action would call itself without end.
        Timer::StopAll();
    });
    Frame(0.25f);
    task->Stop();
    EXPECT_THAT(journal, ElementsAre("stop"));
    task->Stop();  // and it stays for the next stop
    EXPECT_THAT(journal, ElementsAre("stop", "stop"));
}

TEST_F(TimerTest, ATaskMadeAfterOthersWereDroppedStartsFromTheDefaults) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto task = Timer::Create(0, 2);
        // The round before changed these values, its clock setting and its random duration.
        // Nothing of that may show in a new task.
        EXPECT_EQ(task->RunCount, 0);
        EXPECT_EQ(task->stepProgress, 0);
        EXPECT_EQ(task->Progress(), 0);
        EXPECT_FALSE(task->Running);
        task->OnStep(Note("step")).IgnoreTimeScale().RandomizeTime(1, 2);
        // Each frame of 2.5 seconds exceeds the largest duration of 2, so the first two frames
        // make the two steps and the third adds none. Three rounds give the 6 entries checked at
        // the end.
        Frames(3, 2.5f);
        EXPECT_EQ(task->RunCount, 2);
    }
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
}

}  // namespace
