/*
 * Compares easing curves with tabulated values and checks the properties of those that have no
 * table. Evaluate maps a time from 0 to 1 to a progress, which may leave that range for the Back
 * and Elastic curves. The last test pins the numbers of the eases, because their names are looked
 * up by number, as the failure messages here do.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"

namespace {

using tween::Ease;
using tween::EaseCurve;

TEST(EaseCurve, EveryNamedCurveAtItsQuarters) {
    struct Case {
        Ease ease;
        std::array<float, 5> values;  // at 0, 0.25, 0.5, 0.75, 1
    };
    // The rows can be checked against each other. An Out curve is its In curve mirrored: OutCubic
    // at 0.25 is 1 - InCubic at 0.75, 1 - 0.421875 = 0.578125. An InOut curve starts as its In
    // curve at double time and half height: InOutQuad at 0.25 is 0.25 / 2 = 0.125. Back and
    // Elastic break this second rule, so their InOut rows need values of their own.
    const Case cases[] = {
        {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {Ease::InSine, {0.0f, 0.0761205f, 0.292893f, 0.617317f, 1.0f}},
        {Ease::OutSine, {0.0f, 0.382683f, 0.707107f, 0.92388f, 1.0f}},
        {Ease::InOutSine, {0.0f, 0.146447f, 0.5f, 0.853553f, 1.0f}},
        {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
        {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
        {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
        {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
        {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
        {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
        {Ease::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.316406f, 1.0f}},
        {Ease::OutQuart, {0.0f, 0.683594f, 0.9375f, 0.996094f, 1.0f}},
        {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
        {Ease::InQuint, {0.0f, 0.000976562f, 0.03125f, 0.237305f, 1.0f}},
        {Ease::OutQuint, {0.0f, 0.762695f, 0.96875f, 0.999023f, 1.0f}},
        {Ease::InOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Ease::InExpo, {0.0f, 0.00552427f, 0.03125f, 0.176777f, 1.0f}},
        {Ease::OutExpo, {0.0f, 0.823223f, 0.96875f, 0.994476f, 1.0f}},
        {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {Ease::InCirc, {0.0f, 0.0317542f, 0.133975f, 0.338562f, 1.0f}},
        {Ease::OutCirc, {0.0f, 0.661438f, 0.866025f, 0.968246f, 1.0f}},
        {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.933013f, 1.0f}},
        {Ease::InElastic, {0.0f, -0.00552427f, -0.015625f, 0.0883883f, 1.0f}},
        {Ease::OutElastic, {0.0f, 0.911612f, 1.01562f, 1.00552f, 1.0f}},
        {Ease::InOutElastic, {0.0f, 0.0119694f, 0.5f, 0.988031f, 1.0f}},
        {Ease::InBack, {0.0f, -0.0641366f, -0.0876975f, 0.18259f, 1.0f}},
        {Ease::OutBack, {0.0f, 0.81741f, 1.0877f, 1.06414f, 1.0f}},
        {Ease::InOutBack, {0.0f, -0.0996818f, 0.5f, 1.09968f, 1.0f}},
        {Ease::InBounce, {0.0f, 0.0273438f, 0.234375f, 0.527344f, 1.0f}},
        {Ease::OutBounce, {0.0f, 0.472656f, 0.765625f, 0.972656f, 1.0f}},
        {Ease::InOutBounce, {0.0f, 0.117188f, 0.5f, 0.882812f, 1.0f}},
        // Unset eases as the default curve, OutQuad; a custom curve without one is linear.
        {Ease::Unset, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
        {Ease::INTERNAL_Custom, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 5; ++i) {
            // Quarters are exact in binary floating point, so the time itself adds no error.
            const float t = static_cast<float>(i) * 0.25f;
            // The table holds about six digits, such as 1.01562 for 1.015625, so the tolerance
            // must cover that rounding. It is still tight enough to catch InExpo starting at
            // 2^-10, about 0.001, instead of 0.
            EXPECT_NEAR(EaseCurve::Evaluate(c.ease, t), c.values[i], 2e-5f)
                << tween::kEaseNames[static_cast<std::size_t>(c.ease)] << " at " << t;
        }
    }
}

TEST(EaseCurve, FlashCurvesAndTheZeroCurveKeepTheirEndsAndBounds) {
    // Flash curves are checked by their shape: they start at 0, end at 1, stay between the two and
    // fall at least once on the way.
    for (Ease ease : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_NEAR(EaseCurve::Evaluate(ease, 0), 0, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(EaseCurve::Evaluate(ease, 1), 1, 1e-5f) << static_cast<int>(ease);
        bool swingsBack = false;
        float previous = 0;
        for (int i = 0; i <= 200; ++i) {
            const float value = EaseCurve::Evaluate(ease, static_cast<float>(i) / 200);
            EXPECT_GE(value, -1e-6f);
            EXPECT_LE(value, 1 + 1e-6f);
            // Only a drop of more than 0.01 between neighbouring samples counts, so rounding noise
            // cannot pass for a swing.
            swingsBack |= value < previous - 0.01f;
            previous = value;
        }
        EXPECT_TRUE(swingsBack) << "a flash goes back and forth";
    }
    // This curve is at its end from the start: even time 0 gives 1.
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(EaseCurve::Evaluate(Ease::INTERNAL_Zero, t), 1);
}

// An ease added in the middle of the enum without its name at the same place in the list would
// shift the names after it.
TEST(EaseCurve, NamesAreNumberedInTheirListedOrder) {
    EXPECT_EQ(static_cast<int>(Ease::Unset), 0);
    EXPECT_EQ(static_cast<int>(Ease::OutFlash), 34);
    EXPECT_EQ(static_cast<int>(Ease::INTERNAL_Custom), 37);
    EXPECT_EQ(tween::kEaseNames[static_cast<std::size_t>(Ease::InOutBounce)], "InOutBounce");
    EXPECT_EQ(tween::kEaseNames.back(), "INTERNAL_Custom");
}

}  // namespace
