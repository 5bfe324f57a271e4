/*
 * Drives the global DO functions from Lua, then reads the outcome in C++ from the transform,
 * rectangle or image they animate. Time moves only through Tick, a quarter second a frame, so a
 * tween of one second is half done after two ticks. Callbacks leave their mark through note, and
 * Notes joins the marks with commas in the order they ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TweenManager.h"
#include "tests/src/Framework/Utils/TweenScriptFixture.h"

namespace {

using engine::Vector3;

class TweenShortcutsTest : public testing_support::TweenScriptFixture {};

TEST_F(TweenShortcutsTest, JumpsSetTheirEaseAndMovesLeaveTheDefault) {
    Run("DOJump(mover, Vec3(4, 0, 0), 1, 1, 1, function() note('jumped') end, Ease.Linear)");
    Tick(2);
    EXPECT_FLOAT_EQ(transform->position().x, 2);
    EXPECT_FLOAT_EQ(transform->position().y, 1);
    Tick(2);
    EXPECT_EQ(Notes(), "jumped");
    Run("DOMove(mover, Vec3(0, 0, 0), 1, function() note('moved') end)");
    Tick(2);
    // OutQuad covers 1 - 0.5 * 0.5 = 0.75 of the way at half time, so from 4 to 0 the mover stands
    // at 1, where a linear move would stand at 2.
    EXPECT_FLOAT_EQ(transform->position().x, 1) << "the default ease, OutQuad";
    // The move above has half a second left, so it shares these two ticks with both new tweens and
    // adds its 'moved' at their end.
    Run("DOLocalJump(mover, Vec3(0, 0, 0), 2, 2, 0.5) DOLocalMove(mover, Vec3(3, 0, 0), 0.5, nil, Ease.Linear)");
    Tick(2);
    EXPECT_EQ(Notes(), "jumped,moved");
    EXPECT_FLOAT_EQ(transform->localPosition().x, 3) << "the later tween writes last";
}

TEST_F(TweenShortcutsTest, DOKillCompletesTheTweensOfTheTransform) {
    Run("DOMove(mover, Vec3(4, 0, 0), 1, function() note('moved') end) DORotate(mover, Vec3(0, 0, 90), 1)");
    Tick();
    // Three quarters of both tweens are still to run, so the end values checked before the next
    // tick come from the kill itself.
    Run("DOKill(mover)");
    EXPECT_EQ(transform->position().x, 4);
    EXPECT_NEAR(transform->eulerAngles().z, 90, 1e-3f);
    Tick();
    EXPECT_EQ(Notes(), "moved");
    EXPECT_EQ(tween::TweenManager::playingCount(), 0u);
}

TEST_F(TweenShortcutsTest, PunchesFadesAndAnchoredPositions) {
    engine::GameObject* panel = engine::GameObject::Create("panel", engine::TransformKind::Rect);
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    auto* image = panel->AddComponent<engine::Image>();
    Publish("rect", rect);
    Publish("image", image);
    Run("DOPunchScale(mover, Vec3(1, 1, 1), 0.5)\n"
        "DOPunchRotation(mover, Vec3(0, 0, 30), 0.5, 2, 1, function() note('punched') end)\n"
        "DOAnchorPos3D(rect, Vec3(10, 20, 3), 0.5) DOFade(image, 0, 0.5)");
    Tick();
    EXPECT_NE(transform->localScale(), Vector3(1, 1, 1));
    Tick();
    EXPECT_EQ(transform->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(Notes(), "punched");
    EXPECT_EQ(rect->anchoredPosition().x, 10);
    EXPECT_EQ(rect->anchoredPosition().y, 20);
    EXPECT_EQ(rect->localPosition().z, 3);
    EXPECT_EQ(image->color().a, 0);
    // A shake ends where it began, here at the (10, 20) that DOAnchorPos3D left.
    Run("DOShakeAnchorPos(rect, 0.5, Vec3(4, 4, 4), 10, 90, true, true)");
    Tick();
    const engine::Vector2 shaken = rect->anchoredPosition();
    EXPECT_EQ(shaken.x, static_cast<float>(static_cast<int>(shaken.x))) << "snapped";
    Tick();
    EXPECT_EQ(rect->anchoredPosition().x, 10);
    EXPECT_EQ(rect->anchoredPosition().y, 20);
}

}  // namespace
