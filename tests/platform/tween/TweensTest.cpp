/*
 * Checks the ready-made tweens: what each one changes, where it starts and what it passes on its
 * way. Most are set to a linear ease and sampled at quarter steps, so the expected values are
 * plain fractions of the way. The tests share the fixture's transform, and some play several
 * tweens in turn, each starting from where the last one left the object. Curves, punches and
 * shakes are checked mainly by bounds and by the place they return to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/SpriteShapeRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UiText.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace tween_test {
namespace {

using engine::Color;
using engine::Vector3;
using tween::Ease;
using tween::RotateMode;
using tween::Tweens;

using TweensTest = TweenFixture;

TEST_F(TweensTest, WorldAndLocalMovesAndJumps) {
    engine::Transform& child = *engine::GameObject::Create("child")->transform();
    child.SetParent(&transform);
    transform.SetPosition({10, 0, 0});
    // Runs while the parent jumps, so the child has to reach its local target no matter how the
    // parent moves.
    Tweens::LocalMove(child, {1, 0, 0}, 0.5f);
    // Two hops of height 3 cover 4 units in one second, so each hop takes half a second and 2
    // units.
    Tweens::Jump(transform, {14, 0, 0}, 3, 2, 1)->SetEase(Ease::Linear);
    Tick();  // a quarter: the middle of the first hop
    ExpectNear(transform.position(), {11, 3, 0});
    Tick();
    ExpectNear(transform.position(), {12, 0, 0});
    ExpectNear(child.localPosition(), {1, 0, 0});
    Tick(2);
    ExpectNear(transform.position(), {14, 0, 0});
    Tweens::Move(child, {0, 0, 0}, 0.25f);
    Tick();
    ExpectNear(child.position(), {0, 0, 0});
    // The target was a world position: with the parent at x = 14, the child's local x becomes -14.
    ExpectNear(child.localPosition(), {-14, 0, 0});
}

TEST_F(TweensTest, RotationsTakeTheShortWayOrTheWholeAngle) {
    struct Case {
        RotateMode mode;
        Vector3 to;
        float quarterZ;  // Euler z after a quarter of the time
    };
    // Fast turns by the smaller angle: 270 is reached by -90, and a quarter of that is -22.5, read
    // as 337.5. Beyond360 keeps the whole angle, so a quarter of 720 is 180.
    const Case cases[] = {
        {RotateMode::Fast, {0, 0, 270}, 337.5f},     // -90 the short way
        {RotateMode::Beyond360, {0, 0, 720}, 180},  // two whole turns
        {RotateMode::Fast, {0, 0, 90}, 22.5f},
    };
    for (const Case& c : cases) {
        transform.SetEulerAngles(Vector3::zero());
        Tweens::Rotate(transform, c.to, 1, c.mode)->SetEase(Ease::Linear);
        Tick();
        EXPECT_NEAR(transform.eulerAngles().z, c.quarterZ, 1e-2f) << c.to.z;
        Tick(3);
        // Both sides are reduced to a single turn, so the target of 720 is compared as 0.
        EXPECT_NEAR(std::fmod(transform.eulerAngles().z + 360.0f, 360.0f), std::fmod(c.to.z, 360.0f), 1e-2f);
    }
}

TEST_F(TweensTest, ColoursAlphasAndVolumeOfEveryTintedKind) {
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* shape = engine::GameObject::Create("shape")->AddComponent<engine::SpriteShapeRenderer>();
    auto* image = engine::GameObject::Create("image", engine::TransformKind::Rect)->AddComponent<engine::Image>();
    auto* text = engine::GameObject::Create("text", engine::TransformKind::Rect)->AddComponent<engine::UiText>();
    auto* source = object->AddComponent<engine::AudioSource>();
    // A fade changes the alpha only; the checks below expect the other channels to stay at 1.
    Tweens::Fade(*sprite, 0, 0.5f)->SetEase(Ease::Linear);
    Tweens::Fade(*shape, 0.5f, 0.5f)->SetEase(Ease::Linear);
    Tweens::Fade(*text, 0, 0.5f)->SetEase(Ease::Linear);
    Tweens::Color(*image, Color::red(), 0.5f)->SetEase(Ease::Linear);
    Tweens::Volume(*source, 0, 0.5f)->SetEase(Ease::Linear);
    Tick();
    EXPECT_EQ(sprite->color(), Color(1, 1, 1, 0.5f));
    // Halfway from 1 to 0.5.
    EXPECT_EQ(shape->color(), Color(1, 1, 1, 0.75f));
    EXPECT_EQ(text->color(), Color(1, 1, 1, 0.5f));
    // Halfway from white to red: red stays at 1 while green and blue have dropped to 0.5.
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    Tick();
    EXPECT_EQ(sprite->color().a, 0);
    EXPECT_EQ(shape->color().a, 0.5f);
    EXPECT_EQ(image->color(), Color::red());
    EXPECT_EQ(source->volume(), 0);
}

TEST_F(TweensTest, PlainValuesAndAnchoredPositions) {
    float value = 2;
    // The start comes from the getter, 2, and not from 0, so halfway to 10 is 6.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1)->SetEase(Ease::Linear);
    // The cast holds because an object made with the Rect kind has a RectTransform as its
    // transform.
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::Create("panel", engine::TransformKind::Rect)->transform());
    auto* item = static_cast<engine::RectTransform*>(
        engine::GameObject::Create("item", engine::TransformKind::Rect)->transform());
    item->SetParent(rect);
    Tweens::AnchorPos3D(*item, {40, 20, 4}, 1)->SetEase(Ease::Linear);
    Tick(2);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_FLOAT_EQ(item->anchoredPosition().x, 20);
    // The third component goes to the local z, as an anchored position has only x and y.
    EXPECT_FLOAT_EQ(item->anchoredPosition().y, 10);
    EXPECT_FLOAT_EQ(item->localPosition().z, 2);
}

TEST_F(TweensTest, APathOfCubicSegmentsPassesItsPointsAndOneOfNoLengthStaysInPlace) {
    // An S from (0, 0, 0) to (10, 0, 0) through (5, 0, 0).
    const std::vector<Vector3> s = {{5, 0, 0}, {1, 0, 0}, {5, -2, 0}, {10, 0, 0}, {5, 2, 0}, {9, 0, 0}};
    // Points come in threes: the end of a segment, then the control point leaving its start, then
    // the one arriving at its end. The first segment thus bends below the line toward (5, -2, 0),
    // the second above it toward (5, 2, 0). The two halves mirror each other, so half the time is
    // the cross point.
    Tweens::Path(transform, s, 1, false)->SetEase(Ease::Linear);
    Tick();
    EXPECT_LT(transform.position().y, -0.1f) << "toward the first control point at the cross point";
    Tick();
    ExpectNear(transform.position(), {5, 0, 0}, 1e-3f);
    Tick();
    EXPECT_GT(transform.position().y, 0.1f);
    Tick();
    ExpectNear(transform.position(), {10, 0, 0});

    transform.SetLocalPosition({3, 3, 0});
    // All six points equal the start. The path has no length to divide by, and the position must
    // stay a valid number.
    Tweens::Path(transform, std::vector<Vector3>(6, Vector3{3, 3, 0}), 1, true);
    Tick(2);
    ExpectNear(transform.localPosition(), {3, 3, 0});
}

TEST_F(TweensTest, PunchesSwingOutAndComeBack) {
    transform.SetLocalScale({1, 1, 1});
    Tweens::PunchScale(transform, {1, 1, 0}, 1, 0, 1)->SetEase(Ease::Linear);
    Tick(2);
    ExpectNear(transform.localScale(), {1.5f, 1.5f, 1});  // (1 - 0.5) * sin(pi / 2)
    Tick(2);
    ExpectNear(transform.localScale(), {1, 1, 1});

    std::vector<float> xs;
    // The fourth value is the number of swings, the last the elasticity; with 0 the punch only
    // swings out to its own side.
    Tweens::PunchPosition(transform, {1, 0, 0}, 1, 3, 0)->SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) {
        Tick();
        xs.push_back(transform.localPosition().x);
    }
    for (float x : xs) EXPECT_GE(x, 0) << "no elasticity: never past the start";
    EXPECT_FLOAT_EQ(xs.back(), 0);
}

TEST_F(TweensTest, ShakesDrawFromTheSeededRandomSourceStayInsideTheStrengthAndReturn) {
    auto shake = [&](bool snapping) {
        // The same seed and the same start give the same draws, which lets two runs be compared
        // exactly.
        engine::Random::InitState(7);
        transform.SetLocalPosition({0, 0, 0});
        Tweens::ShakePosition(transform, 1, {2, 1, 0}, 8, 90, snapping, true)->SetEase(Ease::Linear);
        std::vector<Vector3> path;
        for (int i = 0; i < 4; ++i) {
            // Half steps sample the first half second more finely; the two whole ticks after them
            // finish the shake, so no run reaches into the next.
            engine.Tick(0.125f);
            path.push_back(transform.localPosition());
        }
        Tick(2);
        path.push_back(transform.localPosition());
        return path;
    };
    const std::vector<Vector3> first = shake(false);
    EXPECT_EQ(shake(false), first);
    // Guards the bounds below: a shake that never left 0 would satisfy them too.
    bool moved = false;
    for (const Vector3& p : first) {
        EXPECT_LE(std::abs(p.x), 2.0f);
        EXPECT_LE(std::abs(p.y), 1.0f);
        moved |= p.x != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(first.back(), Vector3::zero());
    // With snapping, the offsets are whole numbers.
    for (const Vector3& p : shake(true)) EXPECT_EQ(p.x, std::round(p.x));
}

}  // namespace
}  // namespace tween_test
