/*
 * Checks TweenTool both through Lua scripts and by direct C++ calls. The script tests start a
 * tween, advance the engine by quarter-second ticks and compare the animated value, while note
 * records which callbacks ran. Most durations are multiples of a tick, so a linear tween can be
 * checked at exact fractions of its way. The direct calls look at what a script does not show
 * here: the ease a tween was given and the control points of the S path.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/TweenTool.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/SpriteShapeRenderer.h"
#include "platform/engine/ui/UiText.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/TweenManager.h"
#include "tests/src/Framework/Utils/TweenScriptFixture.h"

namespace {

using engine::Vector3;
using OrvexGames::TweenTool;
using tween::Ease;

class TweenToolTest : public testing_support::TweenScriptFixture {};

// Interpolated floats carry rounding errors, so each axis gets a tolerance of 1e-4. A failure
// names the axis but points at this helper, not at the calling line.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TweenToolTest, KillsCompleteWhatTheyKillUnlessToldNot) {
    struct Case {
        const char* kill;
        const char* notes;
    };
    for (const Case& c : {Case{"TweenTool.KillAll()", "done"}, Case{"TweenTool.Kill(mover)", "done"},
                          Case{"TweenTool.KillTween(t)", "done"}, Case{"TweenTool.KillAll(false)", ""},
                          Case{"TweenTool.Kill(mover, false)", ""}}) {
        // The tween lasts four ticks and only one follows, so 'done' can come only from the kill.
        // Notes are emptied for each case, and t is a global because the KillTween case reads it
        // in a separate script.
        Run("notes = {} t = TweenTool.Move(mover, Vec3(4, 0, 0), 1, function() note('done') end)");
        Run(c.kill);
        Tick();
        EXPECT_EQ(Notes(), c.notes) << c.kill;
        EXPECT_EQ(tween::TweenManager::playingCount(), 0u) << c.kill;
    }
}

TEST_F(TweenToolTest, ShowPopGrowsFromNothingToTheScaleItFound) {
    transform->SetLocalScale({2, 2, 2});
    Run("TweenTool.ShowPop(mover, 1, nil, Ease.Linear)");
    EXPECT_EQ(transform->localScale(), Vector3::zero());
    Tick(2);
    ExpectNear(transform->localScale(), {1, 1, 1});
    // ShowPop takes the current scale as its target. The first pop is only half way from 0 to 2
    // here, so the second one aims at 1 and ends there, not at 2.
    Run("TweenTool.ShowPop(mover, 1, function() note('popped') end, Ease.Linear)");
    Tick(4);
    ExpectNear(transform->localScale(), {1, 1, 1});
    EXPECT_EQ(Notes(), "popped");
    Run("TweenTool.HidePop(mover, 0.25)");
    Tick();
    EXPECT_EQ(transform->localScale(), Vector3::zero());
}

TEST_F(TweenToolTest, WhichOperationsSetTheirEase) {
    EXPECT_EQ(TweenTool::Move(transform, {1, 0, 0}, 1, {}, Ease::Unset)->ease(), tween::EaseCurve::kDefault);
    EXPECT_EQ(TweenTool::Move(transform, {1, 0, 0}, 1, {}, Ease::InQuad)->ease(), Ease::InQuad);
    // Move turns Unset into the default ease, while PunchScale and SMove hand Unset on to the
    // tween as it is. Shake, called without an ease, ends up with the default.
    EXPECT_EQ(TweenTool::PunchScale(transform, {1, 1, 1}, 1, 1, 1, {}, Ease::Unset)->ease(), Ease::Unset);
    EXPECT_EQ(TweenTool::Shake(transform, 1, 1, 10, 90, {})->ease(), tween::EaseCurve::kDefault);
    EXPECT_EQ(TweenTool::SMove(transform, {1, 0, 0}, 0.5f, 0, {1, 1, 1}, 1, {}, Ease::Unset)->ease(), Ease::Unset);
}

TEST_F(TweenToolTest, FadesOfRenderersTextsAndSubtrees) {
    auto* shape = object->AddComponent<engine::SpriteShapeRenderer>();
    Publish("shape", shape);
    Run("TweenTool.Fade(shape, 0, 0.25)");
    Tick();
    EXPECT_EQ(shape->color().a, 0);
    // mover is the transform, and Fade refuses it even though its object now has a renderer.
    EXPECT_NE(ErrorOf("TweenTool.Fade(mover, 0, 1)").find("Renderer expected"), std::string::npos);

    engine::GameObject* group = engine::GameObject::Create("group");
    auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    auto* text = engine::GameObject::Create("text", engine::TransformKind::Rect)->AddComponent<engine::UiText>();
    // The tree is group, then sprite, then text, so fading the group has to reach a child and a
    // grandchild. The group itself carries no renderer.
    sprite->transform()->SetParent(group->transform());
    text->transform()->SetParent(sprite->transform());
    Publish("group", group);
    Publish("sprite", sprite->gameObject());
    Run("TweenTool.FadeDeep(group, 0, 0.5, function() note('group') end, Ease.Linear)");
    Tick();
    EXPECT_EQ(sprite->color().a, 0.5f);
    EXPECT_EQ(text->color().a, 0.5f);
    Tick();
    EXPECT_EQ(text->color().a, 0);
    EXPECT_EQ(Notes(), "") << "the group's root has nothing to fade, so its callback never runs";
    // Started at the sprite, the root of the fade has a renderer of its own, so this time the
    // callback runs.
    Run("TweenTool.FadeDeep(sprite, 1, 0.25, function() note('sprite') end)");
    Tick();
    EXPECT_EQ(text->color().a, 1);
    EXPECT_EQ(Notes(), "sprite");
}

TEST_F(TweenToolTest, ToRunsItsUpdateWithTheCurrentNumberInANewWorker) {
    Run("TweenTool.To(0, 10, 1, function(v) note(v .. (currentRunningWorker() and 'w' or '')) end,\n"
        "  function() note('done') end)");
    Tick(4);
    const std::string notes = Notes();
    // The values in between depend on the ease, so only the end is compared: the nine characters
    // of ',10w,done' show that the last update gets the full 10 and runs before the completion.
    EXPECT_EQ(notes.substr(notes.size() - 9), ",10w,done") << notes;
    // One 'w' per tick: each of the four updates ran inside a worker.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), 'w'), 4);
}

TEST_F(TweenToolTest, TheSPathAndItsMoves) {
    struct Case {
        float angle;
        std::array<Vector3, 6> path;
    };
    // Each path holds two Bezier segments as end point, first control point, second control point.
    // At angle 0 the first runs to the middle (5, 0, 0) with controls (1, 0, 0) and (5, -2, 0).
    // The magnitude 2 sets the distance of the middle's controls, the 1s those of the outer ones.
    // At 30 degrees the outer controls turn to (cos 30, sin 30) = (0.866, 0.5) from the start and
    // the opposite from the end, and the middle's controls change sides.
    const Case cases[] = {
        {0, {{{5, 0, 0}, {1, 0, 0}, {5, -2, 0}, {10, 0, 0}, {5, 2, 0}, {9, 0, 0}}}},
        {30, {{{5, 0, 0}, {1 * 0.866025f, 0.5f, 0}, {5, 2, 0}, {10, 0, 0}, {5, -2, 0}, {10 - 0.866025f, -0.5f, 0}}}},
    };
    for (const Case& c : cases) {
        const auto& path = TweenTool::PreparePath({0, 0, 0}, {10, 0, 0}, 0.5f, c.angle, {1, 2, 1});
        for (std::size_t i = 0; i < 6; ++i) ExpectNear(path[i], c.path[i]);
    }
    // Both halves of this path are equally long, so a linear ease reaches the middle point at half
    // time.
    Run("TweenTool.SMove(mover, Vec3(10, 0, 0), 0.5, 0, { 1, 2, 1 }, 1, function() note('arrived') end, Ease.Linear)");
    Tick(2);
    ExpectNear(transform->position(), {5, 0, 0});
    Tick(2);
    ExpectNear(transform->position(), {10, 0, 0});
    EXPECT_EQ(Notes(), "arrived");
    Run("TweenTool.SMoveLocal(mover, Vec3(10, 0, 0), 0.5, 0, { 1, 2, 1 }, 1)");
    Tick(2);
    ExpectNear(transform->localPosition(), {10, 0, 0});
    EXPECT_EQ(ErrorOf("TweenTool.SMove(mover, Vec3(1, 0, 0), 0.5, 0, { 1, 2 }, 1)"),
              "normalsMagnitude must hold three numbers, got 2");
    EXPECT_EQ(ErrorOf("TweenTool.SMove(nil, Vec3(1, 0, 0), 0.5, 0, { 1, 2, 3 }, 1)"),
              "The target is nil or destroyed");
}

TEST_F(TweenToolTest, LoopsRotationsPunchesAndShakes) {
    // Two yoyo loops are one way there and one back, half a second each: 45 degrees after one
    // tick, 0 again after four.
    Run("TweenTool.SetLoops(TweenTool.RotateDeg(mover, 90, 0.5, nil, Ease.Linear), 2, LoopType.Yoyo)");
    Tick();
    EXPECT_NEAR(transform->eulerAngles().z, 45, 1e-3f);
    Tick(3);
    EXPECT_NEAR(transform->eulerAngles().z, 0, 1e-3f);
    // 720 degrees is the same orientation as 0, so a turn by the shortest way would not move. A
    // quarter of the full two turns is 180.
    Run("TweenTool.RotateBeyond360Deg(mover, 720, 1, nil, Ease.Linear)");
    Tick();
    EXPECT_NEAR(transform->eulerAngles().z, 180, 1e-2f);
    Tick(3);
    Run("TweenTool.PunchPosition(mover, Vec3(1, 0, 0), 0.5, 2, 1, function() note('punched') end, Ease.Linear)\n"
        "TweenTool.ShakeScale(mover, 0.5, 10, 90, 0.5, function() note('shaken') end, Ease.Linear)");
    // Both tweens end on the same tick, and their callbacks run in the order the tweens were made.
    Tick(2);
    EXPECT_EQ(Notes(), "punched,shaken");
    ExpectNear(transform->localScale(), {1, 1, 1});
}

TEST_F(TweenToolTest, NoCompletionOnceTheTargetIsDestroyed) {
    Run("TweenTool.Move(mover, Vec3(1, 0, 0), 1, function() note('done') end)");
    Tick();
    engine::Object::Destroy(object);
    Tick();
    // KillAll completes live tweens by default, as the first test shows, so the empty notes mean
    // that the destroyed target suppressed the callback.
    Run("TweenTool.KillAll()");
    EXPECT_EQ(Notes(), "");
}

}  // namespace
