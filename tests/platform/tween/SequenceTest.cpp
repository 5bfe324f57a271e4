/*
 * Builds sequences out of tweens, callbacks and intervals, then ticks the engine in steps of a
 * quarter second and checks what has moved and which callbacks have run. Append puts a part at the
 * end of the timeline and moves the insertion point to that part's start; Join adds a part at the
 * insertion point. Once inside a sequence, a tween is played by it rather than on its own.
 * Callbacks write to the fixture's shared list of events, so that list shows their order across
 * nested and looping timelines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace tween_test {
namespace {

using ::testing::ElementsAre;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::Tweens;

class SequenceTest : public TweenFixture {
protected:
    // Replaces the default OutQuad, so that positions at each step are simple fractions of the
    // way.
    std::shared_ptr<tween::Tween> Linear(std::shared_ptr<tween::Tween> tween) {
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // Notes "<name>@<x position>" when the callback runs.
    auto NoteAt(std::string name) {
        // The number is x times four, cut to a whole number: x = 0.5 reads as 2 and x = 1 as 4.
        // The position is read when the callback runs, not when it is made.
        return [this, name = std::move(name)] {
            events.push_back(name + "@" + std::to_string(static_cast<int>(transform.position().x * 4)));
        };
    }
};

TEST_F(SequenceTest, JoinsPlayAtTheInsertionPointAndAppendsAfterEverything) {
    auto sequence = Tweens::Sequence();
    // The timeline becomes: move 0 to 1 and scale 0 to 0.5, callback at 1, interval until 1.5,
    // then the rotation and the second move from 1.5 to 2.
    sequence->Join(Linear(Tweens::Move(transform, {1, 0, 0}, 1)));
    sequence->Join(Linear(Tweens::Scale(transform, {3, 3, 3}, 0.5f)));
    sequence->AppendCallback(NoteAt("callback"));
    sequence->AppendInterval(0.5f);
    sequence->Append(Linear(Tweens::LocalRotate(transform, {0, 0, 90}, 0.5f)));
    sequence->Join(Linear(Tweens::LocalMove(transform, {1, 1, 0}, 0.5f)));
    sequence->OnComplete(NoteAt("complete"));
    EXPECT_FLOAT_EQ(sequence->duration(), 2);
    EXPECT_FLOAT_EQ(sequence->insertionPoint(), 1.5f);
    EXPECT_EQ(tween::TweenManager::playingCount(), 1u) << "the joined tweens play as part of it";

    // At 0.5 seconds the move is halfway and the shorter scale is done.
    Tick(2);
    ExpectNear(transform.position(), {0.5f, 0, 0});
    ExpectNear(transform.localScale(), {3, 3, 3});
    EXPECT_TRUE(events.empty());
    Tick(2);
    EXPECT_THAT(events, ElementsAre("callback@4"));
    Tick(2);
    EXPECT_FLOAT_EQ(transform.localEulerAngles().z, 0) << "after the interval";
    // At 1.75 seconds both last tweens are halfway: 45 of 90 degrees and y at 0.5.
    Tick();
    EXPECT_NEAR(transform.localEulerAngles().z, 45, 1e-3f);
    EXPECT_NEAR(transform.localPosition().y, 0.5f, 1e-5f);
    Tick();
    EXPECT_THAT(events, ElementsAre("callback@4", "complete@4"));
    EXPECT_NEAR(transform.localEulerAngles().z, 90, 1e-3f);
}

TEST_F(SequenceTest, APrependDelaysWhatIsThereAndSendsTheInsertionPointBackToTheStart) {
    auto sequence = Tweens::Sequence();
    sequence->Join(Linear(Tweens::Move(transform, {1, 0, 0}, 0.5f)));
    // A delay on a sequence is put before its parts: the move shifts from 0 to 0.5 to 1 to 1.5,
    // and the insertion point returns to 0. The scale joined next therefore plays at once, during
    // the delay.
    sequence->SetDelay(1);
    EXPECT_FLOAT_EQ(sequence->insertionPoint(), 0);
    sequence->Join(Linear(Tweens::Scale(transform, {2, 2, 2}, 0.5f)));
    EXPECT_FLOAT_EQ(sequence->duration(), 1.5f);
    Tick(2);
    EXPECT_FLOAT_EQ(transform.position().x, 0);
    ExpectNear(transform.localScale(), {2, 2, 2});
    Tick(4);
    EXPECT_FLOAT_EQ(transform.position().x, 1);
}

TEST_F(SequenceTest, NestedSequencesAndCallbacksRunInTimelineOrder) {
    auto inner = Tweens::Sequence();
    inner->AppendCallback(NoteAt("inner start"));
    inner->Append(Linear(Tweens::Move(transform, {1, 0, 0}, 0.5f)));
    inner->AppendCallback(NoteAt("inner end"));
    auto outer = Tweens::Sequence();
    outer->AppendCallback(NoteAt("outer start"));
    // The inner sequence fills 0 to 0.5 of the outer one. Both start callbacks lie at time 0 and
    // run in the order they were added, the outer one first.
    outer->Append(inner);
    outer->AppendInterval(0.25f);
    outer->AppendCallback(NoteAt("outer end"));
    Tick(4);
    EXPECT_THAT(events, ElementsAre("outer start@0", "inner start@0", "inner end@4", "outer end@4"));
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    struct Case {
        LoopType type;
        std::vector<std::string> events;
    };
    // Both types note x = 1 twice. In the second run Restart passes the callback going forward and
    // Yoyo passes it on the way back, and the object is at 1 each time.
    const Case cases[] = {
        {LoopType::Restart, {"mid@4", "mid@4"}},
        {LoopType::Yoyo, {"mid@4", "mid@4"}},
    };
    for (const Case& c : cases) {
        events.clear();
        transform.SetPosition(Vector3::zero());
        auto sequence = Tweens::Sequence();
        sequence->Append(Linear(Tweens::Move(transform, {1, 0, 0}, 0.5f)));
        sequence->AppendCallback(NoteAt("mid"));
        sequence->Append(Linear(Tweens::Move(transform, {2, 0, 0}, 0.5f)));
        sequence->SetLoops(2, c.type);
        // 1.25 seconds is a quarter second into the second run: Restart has gone from 0 to 0.5,
        // Yoyo from 2 back to 1.5.
        Tick(5);
        EXPECT_FLOAT_EQ(transform.position().x, c.type == LoopType::Restart ? 0.5f : 1.5f);
        Tick(3);
        EXPECT_EQ(events, c.events);
        // Restart ends at the end of the timeline, Yoyo at its start.
        EXPECT_FLOAT_EQ(transform.position().x, c.type == LoopType::Restart ? 2 : 0);
        EXPECT_TRUE(sequence->isKilled());
    }
}

TEST_F(SequenceTest, KillWithCompletionRunsEverythingToTheEnd) {
    auto sequence = Tweens::Sequence();
    auto move = Tweens::Move(transform, {1, 0, 0}, 1);
    move->OnComplete(NoteAt("move done"));
    sequence->Append(move);
    sequence->AppendCallback(NoteAt("callback"));
    sequence->Append(Tweens::Scale(transform, {2, 2, 2}, 1));
    sequence->OnComplete(Note("complete")).OnKill(Note("kill"));
    Tick();
    // Only a quarter second has played. Completing still goes through the rest in timeline order,
    // so the move ends at x = 1 before the callback reads it, and the kill is told last.
    sequence->Kill(true);
    EXPECT_THAT(events, ElementsAre("move done@4", "callback@4", "complete", "kill"));
    ExpectNear(transform.localScale(), {2, 2, 2});
}

TEST_F(SequenceTest, ATweenJoinsOneSequenceOnce) {
    auto sequence = Tweens::Sequence();
    auto move = Tweens::Move(transform, {1, 0, 0}, 1);
    sequence->Append(move);
    auto other = Tweens::Sequence();
    // The move already belongs to the first sequence.
    EXPECT_THROW(other->Join(move), std::invalid_argument);
    EXPECT_THROW(sequence->Join(sequence), std::invalid_argument);
    // Nesting is allowed in one direction; with it in place, the opposite one below would close a
    // circle.
    other->Append(sequence);
    EXPECT_THROW(sequence->Append(other), std::invalid_argument) << "it would hold itself";
    auto killed = Tweens::Scale(transform, {2, 2, 2}, 1);
    killed->Kill();
    EXPECT_THROW(sequence->Append(killed), std::invalid_argument);
}

}  // namespace
}  // namespace tween_test
