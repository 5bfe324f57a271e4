/*
 * Follows single tweens through their life: an optional delay, one or more runs, completion and
 * kill. The fixture ticks the engine by 0.25 seconds a frame, and the expected positions are
 * worked out from that step. A tween that completes is killed right after, so its complete
 * callback comes before its kill callback, while a plain kill skips completion. The later tests
 * check that callbacks, failures and destroyed targets leave the other tweens in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine/frame/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace tween_test {
namespace {

using ::testing::ElementsAre;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::TweenManager;
using tween::Tweens;

using TweenTest = TweenFixture;

TEST_F(TweenTest, AMovePlaysOnScaledTimeCompletesAndIsKilledAfterwards) {
    auto move = Tweens::Move(transform, {4, 0, 0}, 1);
    move->SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tick();
    EXPECT_FLOAT_EQ(transform.position().x, 1);
    // At double speed a frame counts as half a second: x goes from 1 to 3, and the next frame
    // overshoots the end and stops at 4.
    engine::Time::SetTimeScale(2);
    Tick();
    EXPECT_FLOAT_EQ(transform.position().x, 3);
    EXPECT_TRUE(events.empty());
    Tick();
    EXPECT_FLOAT_EQ(transform.position().x, 4);
    EXPECT_THAT(events, ElementsAre("complete", "kill"));
    EXPECT_TRUE(move->isKilled());
    EXPECT_EQ(TweenManager::playingCount(), 0u);
}

TEST_F(TweenTest, EachLoopTypeOverTwoRuns) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> xs;  // after each half second
    };
    // A run lasts two samples. At the border between runs, Restart already shows the start of the
    // next one, 0, and reaches 4 only at its very end. Incremental adds the distance of a run each
    // time, so its second run goes from 4 to 8.
    const Case cases[] = {
        {LoopType::Restart, 2, {2, 0, 2, 4}},
        {LoopType::Yoyo, 2, {2, 4, 2, 0}},
        {LoopType::Incremental, 2, {2, 4, 6, 8}},
        {LoopType::Restart, -1, {2, 0, 2, 0, 2, 0}},
        {LoopType::Yoyo, -1, {2, 4, 2, 0, 2, 4}},
    };
    for (const Case& c : cases) {
        transform.SetPosition(Vector3::zero());
        auto move = Tweens::Move(transform, {4, 0, 0}, 1);
        move->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        std::vector<float> xs;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            Tick(2);
            xs.push_back(transform.position().x);
        }
        EXPECT_EQ(xs, c.xs) << static_cast<int>(c.type) << " x" << c.loops;
        // A loop count of -1 never ends by itself.
        EXPECT_EQ(move->isKilled(), c.loops > 0);
        // Without this, an endless tween would go on moving the same transform in the next case.
        move->Kill();
    }
}

TEST_F(TweenTest, ADelayPassesFirstAndTheStartIsTakenWhenTheRunBegins) {
    auto move = Tweens::Move(transform, {4, 0, 0}, 1);
    move->SetEase(Ease::Linear).SetDelay(0.5f);
    Tick();
    transform.SetPosition({2, 0, 0});  // during the delay
    // One second has passed in all, half of it delay, so the run is halfway from 2 to 4. A start
    // taken when the tween was made would give 2 instead of 3. The elapsed time includes the
    // delay.
    Tick(3);
    EXPECT_FLOAT_EQ(transform.position().x, 3);
    EXPECT_FLOAT_EQ(move->elapsed(), 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    auto kept = Tweens::Move(transform, {4, 0, 0}, 1);
    kept->SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tick();
    kept->Kill();
    // A further frame shows that the killed tween no longer moves its target.
    Tick();
    EXPECT_FLOAT_EQ(transform.position().x, 1);
    EXPECT_THAT(events, ElementsAre("kill"));

    events.clear();
    auto done = Tweens::Move(transform, {8, 0, 0}, 1);
    done->OnComplete(Note("complete")).OnKill(Note("kill"));
    // This tween has not played a single frame, yet completion brings it to its end value.
    done->Kill(true);
    EXPECT_FLOAT_EQ(transform.position().x, 8);
    EXPECT_THAT(events, ElementsAre("complete", "kill"));
    done->Kill(true);
    EXPECT_EQ(events.size(), 2u) << "a killed tween ignores kills";
}

TEST_F(TweenTest, KillingAnEndlessLoopWithCompletionEndsTheRunItIsIn) {
    auto move = Tweens::Move(transform, {4, 0, 0}, 1);
    move->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
    Tick(5);  // into the second run, the way back
    EXPECT_FLOAT_EQ(transform.position().x, 3);
    // An endless loop has no last run to jump to, so the current one is finished. It is on the way
    // back from 4, which makes its end 0.
    move->Kill(true);
    EXPECT_FLOAT_EQ(transform.position().x, 0);
    EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensTheirOwnIncluded) {
    engine::Transform& other = *engine::GameObject::Create("other")->transform();
    // Declared before the tweens because their callbacks share it by reference: the first sets it
    // and the endless one watches for it.
    std::shared_ptr<tween::Tween> second;
    auto first = Tweens::Move(transform, {1, 0, 0}, 0.25f);
    first->OnComplete([&] {
        events.push_back("first done");
        second = Tweens::Move(other, {1, 0, 0}, 0.5f);
        second->SetEase(Ease::Linear);
    });
    auto endless = Tweens::Scale(transform, {2, 2, 2}, 1);
    endless->SetLoops(-1).OnUpdate([&] {
        if (second) endless->Kill();
    }).OnKill(Note("endless killed"));
    // Moves nothing; it exists to kill every tween, itself included, from inside an update when
    // its delay of three frames is over.
    auto killsAll = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1);
    killsAll->SetDelay(0.75f).OnUpdate([&] { TweenManager::KillAll(false); });

    Tick();
    // The first tween ends in this frame and makes the second. The endless one is updated after
    // it, sees the second and kills itself in the same frame.
    EXPECT_THAT(events, ElementsAre("first done", "endless killed"));
    EXPECT_FLOAT_EQ(other.position().x, 0) << "a tween made in an update first moves in the next";
    Tick();
    EXPECT_FLOAT_EQ(other.position().x, 0.5f);
    Tick();
    EXPECT_TRUE(second->isKilled());
    // The second tween would have ended in this very frame, but the kill from the older tween
    // reaches it first.
    EXPECT_FALSE(second->isComplete());
    EXPECT_EQ(TweenManager::playingCount(), 0u);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOtherTweensPlayOn) {
    auto failing = Tweens::Move(transform, {1, 0, 0}, 0.25f);
    failing->OnUpdate([] { throw std::runtime_error("update failed"); }).OnComplete(Note("failing done"));
    engine::Transform& other = *engine::GameObject::Create("other")->transform();
    Tweens::Move(other, {1, 0, 0}, 0.5f)->OnComplete(Note("other done"));
    Tick(2);
    // The failing tween lasts a single frame, so its update callback throws once and is logged
    // once. The exception stops neither its own completion nor the other tween.
    EXPECT_THAT(log.Texts(), ElementsAre("update failed"));
    EXPECT_THAT(events, ElementsAre("failing done", "other done"));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    auto move = Tweens::Move(transform, {4, 0, 0}, 1);
    move->OnComplete(Note("complete")).OnKill(Note("kill"));
    Tick();
    // From here on only the tween, the events and the log are looked at, since the transform goes
    // with its object.
    engine::Object::Destroy(object);
    Tick(2);
    EXPECT_TRUE(move->isKilled());
    EXPECT_THAT(events, ElementsAre("kill"));
    // Asking for completion now must neither run the complete callback nor repeat the kill.
    move->Kill(true);
    EXPECT_THAT(events, ElementsAre("kill"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TweenTest, KillsByTargetReachOnlyThatTargetsTweens) {
    engine::Transform& other = *engine::GameObject::Create("other")->transform();
    Tweens::Move(transform, {4, 0, 0}, 1)->OnComplete(Note("move"));
    Tweens::Scale(transform, {2, 2, 2}, 1)->OnComplete(Note("scale"));
    auto others = Tweens::Move(other, {4, 0, 0}, 1);
    Tick();
    // The target of a move or scale is the transform itself, and the result is the number of
    // tweens killed.
    EXPECT_EQ(TweenManager::Kill(&transform, true), 2);
    EXPECT_THAT(events, ElementsAre("move", "scale"));
    ExpectNear(transform.localScale(), {2, 2, 2});
    EXPECT_FALSE(others->isKilled());
    // A null target matches no tween; it does not stand for all of them.
    EXPECT_EQ(TweenManager::Kill(nullptr, true), 0);
    EXPECT_EQ(TweenManager::KillAll(false), 1);
    EXPECT_FLOAT_EQ(other.position().x, 4 * (1 - 0.75f * 0.75f)) << "OutQuad, the default, at a quarter";
}

}  // namespace
}  // namespace tween_test
