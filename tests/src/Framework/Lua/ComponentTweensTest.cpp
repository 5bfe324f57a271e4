/*
 * Runs option tables through `mover:tween` and checks the transform, audio source or image after a
 * number of ticks. A tick is a quarter of a second, so a plain move to x = 4 with duration 1 gains
 * one unit per tick. Scripts keep the returned sequence in globals, so that later steps can
 * extend, kill or complete it, and their callbacks leave notes whose order is compared. Refused
 * input is checked by its error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TweenManager.h"
#include "tests/src/Framework/Utils/TweenScriptFixture.h"

namespace {

using engine::Vector3;

class ComponentTweensTest : public testing_support::TweenScriptFixture {
protected:
    std::string X() { return std::to_string(transform->localPosition().x); }
};

TEST_F(ComponentTweensTest, TablesWithoutTweenKeysMakeNothingAndOtherValuesAreRefused) {
    // An empty table and one that holds only modifiers (duration, global, easing, delay) both give
    // nil: there is no value to animate, so no sequence is started.
    EXPECT_EQ(Run("return tostring(mover:tween({}))"), "nil");
    EXPECT_EQ(Run("return tostring(mover:tween({ duration = 1, global = true, easing = 'InQuad', delay = 2 }))"),
              "nil");
    EXPECT_EQ(ErrorOf("mover:tween(5)"), "Expected ReactiveState or Table, got 5");
    EXPECT_EQ(tween::TweenManager::playingCount(), 0u);
}

TEST_F(ComponentTweensTest, NestedTablesJoinOneSequenceEachWithItsOwnDuration) {
    Run("s = mover:tween({ { pos = Vec3(4, 0, 0), duration = 1 }, { scale = 3 } })");
    EXPECT_EQ(tween::TweenManager::playingCount(), 1u);
    // Two ticks are half of the one-second move, so x is 2 of 4. The scale entry does not inherit
    // that duration.
    Tick(2);
    EXPECT_FLOAT_EQ(transform->localPosition().x, 2);
    EXPECT_FLOAT_EQ(transform->localScale().x, 3) << "no duration: at once";
    Tick(2);
    EXPECT_FLOAT_EQ(transform->localPosition().x, 4);
}

TEST_F(ComponentTweensTest, ValuesOfEachKey) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(0.5f);
    Run("mover:tween({ angle = 90, scale = 2, volume = 0.5, duration = 0.5 })");
    Tick(2);
    EXPECT_NEAR(transform->localEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(source->volume(), 0) << "the volume is a whole number";
    Run("mover:tween({ volume = 1 })");
    Tick();
    EXPECT_EQ(source->volume(), 1);
    EXPECT_NE(ErrorOf("mover:tween({ pos = 5 })").find("pos"), std::string::npos);
    // This object gets neither an audio source nor a graphic, so a key that needs one is refused
    // with the name of the missing component.
    engine::Transform* bare = engine::GameObject::Create("bare")->transform();
    Publish("bare", bare);
    EXPECT_EQ(ErrorOf("bare:tween({ volume = 1 })"), "AudioSource component not found for volume tween");
    EXPECT_EQ(ErrorOf("bare:tween({ alpha = 0 })"), "Graphics component not found for alpha tween");
    EXPECT_EQ(ErrorOf("bare:tween({ color = _G['engine.Color'](1, 0, 0, 1) })"), "Graphics component not found for color tween");
    // With `deep` a missing graphic is no error: a subtree that has none yields nil, just as a
    // table without tween keys does.
    EXPECT_EQ(Run("return tostring(bare:tween({ alpha = 0, deep = true }))"), "nil");
}

TEST_F(ComponentTweensTest, JumpPowersByNumberPercentOrNone) {
    struct Case {
        const char* power;
        float height;  // half-way up the one hop
    };
    // A percentage is taken of the jump's length, so 50% of 4 rises 2. A plain number is the
    // height itself, nil gives no hop, and text without a percent sign rises 4, as high as the
    // jump is long.
    for (const Case& c : {Case{"'50%'", 2}, Case{"3", 3}, Case{"nil", 0}, Case{"'high'", 4}}) {
        // The jump before ended at x = 4, so each case has to start from the origin again.
        transform->SetLocalPosition(Vector3::zero());
        Run(std::string("mover:tween({ jump = Vec3(4, 0, 0), jumpPower = ") + c.power + ", duration = 1 })");
        Tick(2);
        EXPECT_NEAR(transform->localPosition().y, c.height, 1e-4f) << c.power;
        EXPECT_NEAR(transform->localPosition().x, 2, 1e-4f);
        Tick(2);
    }
    // Text with a percent sign must have a number in front of it, whereas 'high' above is
    // accepted.
    EXPECT_EQ(ErrorOf("mover:tween({ jump = Vec3(4, 0, 0), jumpPower = 'abc%' })"), "abc% must be '<number>%'");
}

TEST_F(ComponentTweensTest, EaseNamesIgnoreCaseAndAnUnknownOneListsThemAll) {
    Run("mover:tween({ pos = Vec3(4, 0, 0), duration = 1, easing = 'outquad' })");
    // Halfway through, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way, which is 3 of 4; a
    // linear move would be at 2.
    Tick(2);
    EXPECT_FLOAT_EQ(transform->localPosition().x, 3);
    EXPECT_EQ(ErrorOf("mover:tween({ easing = 'Fast' })"),
              "easing must be one of 'Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, "
              "OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, "
              "InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, "
              "InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, INTERNAL_Zero, "
              "INTERNAL_Custom'");
    // The index in the message counts from 0: the 5 is the second entry, which Lua itself would
    // call 2.
    EXPECT_EQ(ErrorOf("mover:tween({ { scale = 1 }, 5 })"), "table expected at index 1, got 5");
}

TEST_F(ComponentTweensTest, ADelayHoldsBackWhatIsJoinedBeforeIt) {
    // The nested scale joins after the delay is in place, so it is done in the first tick. The
    // move waits out the full second and lands on the fourth.
    Run("mover:tween({ pos = Vec3(4, 0, 0), delay = 1, { scale = 2 } })");
    Tick();
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(transform->localPosition().x, 0);
    Tick(3);
    EXPECT_EQ(transform->localPosition().x, 4);

    transform->SetLocalPosition(Vector3::zero());
    transform->SetLocalScale(Vector3::one());
    // Here the delay belongs to the nested table, which joins after the move, so it holds back
    // both: three ticks change nothing and the fourth applies the two together.
    Run("mover:tween({ pos = Vec3(4, 0, 0), { scale = 2, delay = 1 } })");
    Tick(3);
    EXPECT_EQ(transform->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(transform->localPosition().x, 0);
    Tick();
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(transform->localPosition().x, 4);
}

TEST_F(ComponentTweensTest, AfterThatAppendsIntervalsFunctionsTablesAndTweensToOneSequence) {
    // The move and the interval take 0.5 each, so the function is due after 1 second, on the
    // fourth tick. The scaling adds 0.25 and completes on the fifth. The note also records that
    // the function runs inside a worker.
    Run("s = mover:tween({ pos = Vec3(4, 0, 0), duration = 0.5 })\n"
        "t = s:afterThat(0.5)\n"
        "u = t:afterThat(function() note('after ' .. tostring(currentRunningWorker() ~= nil)) end)\n"
        "v = u:afterThat({ scale = 3, duration = 0.25, completed = function() note('scaled') end })");
    // `afterThat` returns the very sequence it was called on, so a script may go on with whichever
    // handle it kept.
    EXPECT_EQ(Run("return tostring(rawequal(s, t) and rawequal(t, u) and rawequal(u, v))"), "true");
    Tick(3);
    EXPECT_EQ(Notes(), "");
    Tick();
    EXPECT_EQ(Notes(), "after true");
    Tick();
    EXPECT_EQ(Notes(), "after true,scaled");
    EXPECT_EQ(transform->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(ErrorOf("s:afterThat(true)"), "Expected ReactiveState, Table, function or number, got true");
}

TEST_F(ComponentTweensTest, ATargetlessSequenceTakesNumbersFunctionsAndTweensButNoTable) {
    Run("s = TweenTool.Move(mover, Vec3(1, 0, 0), 0.25):afterThat(0.25)\n"
        "s = s:afterThat(function() note('called') end):afterThat(TweenTool.Scale(mover, Vec3(2, 2, 2), 0.25))");
    // The refusal does not spoil the sequence, which still plays to its end below: the function is
    // due at 0.5 and the scaling ends at 0.75, the third tick.
    EXPECT_EQ(ErrorOf("s:afterThat({ pos = Vec3(0, 0, 0) })"),
              "afterThat with an option table needs a tween whose target is a live component");
    Tick(3);
    EXPECT_EQ(Notes(), "called");
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
}

TEST_F(ComponentTweensTest, KillTweensAndKillWithOrWithoutCompletion) {
    Run("mover:tween({ pos = Vec3(4, 0, 0), duration = 1, completed = function() note('done') end,\n"
        "  onKill = function() note('killed') end })");
    Tick();
    // Passing true jumps to the end value, though only a quarter of the move has played, and
    // `completed` runs before `onKill`.
    Run("mover:killTweens(true)");
    EXPECT_EQ(Notes(), "done,killed");
    EXPECT_EQ(transform->localPosition().x, 4);

    Run("a = mover:tween({ scale = 2, duration = 1, completed = function() note('a') end })\n"
        "b = mover:tween({ angle = 90, duration = 1, completed = function() note('b') end })");
    // `a` is killed without completion, so it leaves no note and the scale stays at 1; `b` is
    // completed first and leaves its note.
    Run("a:kill() b:kill(true)");
    EXPECT_EQ(Notes(), "done,killed,b");
    EXPECT_EQ(transform->localScale(), Vector3(1, 1, 1));
}

TEST_F(ComponentTweensTest, AnErrorMidTableLeavesTheTweensMadePlayingAndKillTweensReachesThem) {
    // The move is already made when the volume key fails. The script gets no handle to it because
    // the call raised, so it is stopped through the component.
    EXPECT_EQ(ErrorOf("mover:tween({ pos = Vec3(4, 0, 0), duration = 1, volume = 1 })"),
              "AudioSource component not found for volume tween");
    Tick();
    EXPECT_EQ(transform->localPosition().x, 1);
    Run("mover:killTweens()");
    Tick();
    EXPECT_EQ(transform->localPosition().x, 1);
    EXPECT_EQ(tween::TweenManager::playingCount(), 0u);
}

TEST_F(ComponentTweensTest, TweenOnAnObjectActsOnItsTransformAndDeepFadesReachTheSubtree) {
    engine::GameObject* panel = engine::GameObject::Create("panel", engine::TransformKind::Rect);
    // The image sits on a child of the panel, so the tweens on the panel reach it only through
    // `deep`.
    auto* image = engine::GameObject::Create("image", engine::TransformKind::Rect)->AddComponent<engine::Image>();
    image->transform()->SetParent(panel->transform());
    Publish("panel", panel);
    Run("panel:tween({ alpha = 0.5, deep = true, duration = 0.25, { color = _G['engine.Color'](1, 0, 0, 1), deep = true } })");
    Tick();
    // An alpha of 1 shows that the colour tween has the last word in this tick, over the fade to
    // 0.5.
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1)) << "the nested colour tween joins the same sequence";
    Run("panel:tween({ alpha = 0, deep = true })");
    Tick();
    EXPECT_EQ(image->color().a, 0);
}

}  // namespace
