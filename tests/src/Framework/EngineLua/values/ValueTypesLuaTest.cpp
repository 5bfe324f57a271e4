/*
 * Checks the engine's value types as scripts see them: vectors, quaternions, colours, rectangles,
 * bounds and offsets. Each test runs a table of short chunks and compares their text, so the
 * expectations cover the formatting as well as the arithmetic. Only the quaternion test needs a
 * Lua helper, which it defines before its table.
 */
#include <gtest/gtest.h>

#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

class EngineLuaValues : public EngineLuaTest {};

TEST_F(EngineLuaValues, VectorsHaveArithmeticComparisonAndTheUsualHelpers) {
    // Text is rounded to two decimals, and a tiny negative value prints as 0.00 without a sign.
    // Normalising a zero vector gives zero instead of dividing by its length. Lerp limits its
    // factor, so 2 ends at 10, while LerpUnclamped goes on to 20. In the row that changes v, a
    // shared Vec3.zero would give 5 + 5 = 10.
    const LuaCase cases[] = {
        {"return tostring(Vec3(1, 2, 3) + Vec3(1, 1, 1))", "(2.00, 3.00, 4.00)"},
        {"return tostring(Vec3(1, 2, 3) - Vec3.one)", "(0.00, 1.00, 2.00)"},
        {"return tostring(Vec3(1, 2, 3) * 2)", "(2.00, 4.00, 6.00)"},
        {"return tostring(2 * Vec3(1, 2, 3))", "(2.00, 4.00, 6.00)"},
        {"return tostring(Vec3(2, 4, 6) / 2)", "(1.00, 2.00, 3.00)"},
        {"return (-Vec3(1, 2, 3)).y", "-2"},
        {"return tostring(-Vec3(1, 0, 0.001))", "(-1.00, 0.00, 0.00)"},
        {"return Vec3(1, 2, 3) == Vec3(1, 2, 3)", "true"},
        {"return Vec3(1, 2, 3) ~= Vec3(1, 2, 4)", "true"},
        {"return Vec3(1, 2).z", "0"},
        {"return Vec3(3, 4, 0).magnitude", "5"},
        {"return Vec3(3, 4, 0).sqrMagnitude", "25"},
        {"return tostring(Vec3(0, 3, 4).normalized)", "(0.00, 0.60, 0.80)"},
        {"return tostring(Vec3.zero.normalized)", "(0.00, 0.00, 0.00)"},
        {"return Vec3.Dot(Vec3(1, 2, 3), Vec3(4, 5, 6))", "32"},
        {"return tostring(Vec3.Cross(Vec3.right, Vec3.up))", "(0.00, 0.00, 1.00)"},
        {"return Vec3.Distance(Vec3.zero, Vec3(0, 0, 2))", "2"},
        {"return tostring(Vec3.Lerp(Vec3.zero, Vec3(10, 0, 0), 0.25))", "(2.50, 0.00, 0.00)"},
        {"return tostring(Vec3.Lerp(Vec3.zero, Vec3(10, 0, 0), 2))", "(10.00, 0.00, 0.00)"},
        {"return tostring(Vec3.LerpUnclamped(Vec3.zero, Vec3(10, 0, 0), 2))", "(20.00, 0.00, 0.00)"},
        {"return tostring(Vec3.up + Vec3.forward + Vec3.right)", "(1.00, 1.00, 1.00)"},
        // Values are copies: changing one leaves the others.
        {"local v = Vec3.zero v.x = 5 return Vec3.zero.x + v.x", "5"},
        {"return tostring(Vec2(1, 2) + Vec2.one * 2)", "(3.00, 4.00)"},
        {"return tostring(Vec2(4, 2) - Vec2(1, 1))", "(3.00, 1.00)"},
        {"return Vec2(3, 4).magnitude", "5"},
        {"return tostring(Vec2(0, 5).normalized)", "(0.00, 1.00)"},
        {"return tostring(Vec2.Lerp(Vec2.zero, Vec2.up, 0.5))", "(0.00, 0.50)"},
        {"return Vec2.Dot(Vec2.right, Vec2.up)", "0"},
        {"return Vec2(1, 2) == Vec2(1, 2)", "true"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaValues, QuaternionsComposeAndRotateVectors) {
    // Rotations go through float sines and cosines, so results are compared by distance with a
    // small tolerance. The function is a global, which keeps it available to the chunks below.
    Run("function near(a, b) return Vec3.Distance(a, b) < 1e-5 end");
    // Two turns of 45 degrees multiply into one of 90 before the vector is rotated, which takes
    // forward to right. The inverse takes right back to forward, and a Slerp factor of 0.5 gives
    // half the turn, 45.
    const LuaCase cases[] = {
        {"return near(Quaternion.Euler(0, 90, 0) * Vec3.forward, Vec3.right)", "true"},
        {"return near(Quaternion.Euler(0, 45, 0) * Quaternion.Euler(0, 45, 0) * Vec3.forward, Vec3.right)",
         "true"},
        {"return near(Quaternion.AngleAxis(90, Vec3.up) * Vec3.forward, Vec3.right)", "true"},
        {"return near(Quaternion.Inverse(Quaternion.Euler(0, 90, 0)) * Vec3.right, Vec3.forward)", "true"},
        {"return near(Quaternion.Slerp(Quaternion.identity, Quaternion.Euler(0, 90, 0), 0.5).eulerAngles, "
         "Vec3(0, 45, 0))",
         "true"},
        {"return Quaternion.Euler(Vec3(10, 20, 30)) == Quaternion.Euler(10, 20, 30)", "true"},
        {"return tostring(Quaternion.Euler(10, 20, 30).eulerAngles)", "(10.00, 20.00, 30.00)"},
        {"return tostring(Quaternion.identity)", "(0.00000, 0.00000, 0.00000, 1.00000)"},
        {"return Quaternion(0, 0, 0, 2).normalized.w", "1"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaValues, ColoursHaveChannelsNamedColoursAndBlending) {
    // An alpha left out is 1. Channels are not limited to 1: red plus blue adds the alphas to 2,
    // and scaling by 0.5 halves alpha as well. The channel sum 0.5 + 0.25 + 0.125 + 0 = 0.875 uses
    // fractions that a float holds exactly. Named colours are copies, so C.red still has alpha 1
    // after c is changed.
    const LuaCase cases[] = {
        {"return tostring(_G['engine.Color'](1, 0.5, 0))", "RGBA(1.000, 0.500, 0.000, 1.000)"},
        {"local c = _G['engine.Color'](0.5, 0.25, 0.125, 0) return c.r + c.g + c.b + c.a", "0.875"},
        {"local C = _G['engine.Color'] return C.white == C(1, 1, 1, 1)", "true"},
        {"local C = _G['engine.Color'] return tostring(C.red + C.blue)", "RGBA(1.000, 0.000, 1.000, 2.000)"},
        {"local C = _G['engine.Color'] return tostring(C.white * 0.5)", "RGBA(0.500, 0.500, 0.500, 0.500)"},
        {"local C = _G['engine.Color'] return tostring(C.Lerp(C.black, C.white, 0.5))",
         "RGBA(0.500, 0.500, 0.500, 1.000)"},
        {"local C = _G['engine.Color'] return C.grey == C.gray and C.clear.a == 0", "true"},
        {"local C = _G['engine.Color'] local c = C.red c.a = 0.25 return c.a + C.red.a", "1.25"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaValues, RectanglesBoxesAndOffsetsMeasureThemselves) {
    // A rectangle takes x, y, width and height: yMax is 20 + 40 = 60 and the centre x is 10 + 30/2
    // = 25. Contains includes the lower edge but not the upper, so x = 40 is outside. Bounds take
    // a centre and a full size, so min is (1-1, 1-2, 1-3), and a point on the upper face counts as
    // inside. Offsets add up in pairs, 1 + 2 and 3 + 4.
    const LuaCase cases[] = {
        {"local r = _G['engine.Rect'](10, 20, 30, 40) return r.xMin .. ' ' .. r.yMax .. ' ' .. "
         "tostring(r.center)",
         "10 60 (25.00, 40.00)"},
        {"local r = _G['engine.Rect'](10, 20, 30, 40) return tostring(r:Contains(Vec2(10, 20)))"
         " .. tostring(r:Contains(Vec2(40, 20)))",
         "truefalse"},
        {"local r = _G['engine.Rect'](0, 0, 1, 1) r.width = 4 return tostring(r.size)", "(4.00, 1.00)"},
        {"local b = _G['engine.Bounds'](Vec3(1, 1, 1), Vec3(2, 4, 6)) return tostring(b.min) .. "
         "tostring(b.max)",
         "(0.00, -1.00, -2.00)(2.00, 3.00, 4.00)"},
        {"local b = _G['engine.Bounds'](Vec3.zero, Vec3.one) b.size = Vec3(4, 4, 4) return "
         "tostring(b.extents)",
         "(2.00, 2.00, 2.00)"},
        {"return _G['engine.Bounds'](Vec3.zero, Vec3.one):Contains(Vec3(0.5, 0, 0))", "true"},
        {"local p = RectOffset(1, 2, 3, 4) return p.horizontal .. ' ' .. p.vertical", "3 7"},
        {"local p = RectOffset() p.left = 5 return p.horizontal", "5"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

}  // namespace
}  // namespace engine_lua_test
