/*
 * Runs short Lua snippets against the exported script API and compares the text they return, or
 * the error they raise, with fixed strings. Values also cross the border in both directions: C++
 * registers a rectangle for scripts to read, and a script function comes back to C++ as an action.
 * Script globals outlive a single Run, so later snippets build on earlier ones.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/ui/UiAction.h"
#include "platform/engine/values/Rect.h"
#include "tests/src/Framework/ScriptApiFixture.h"

namespace script_api_test {
namespace {

class ScriptValuesTest : public ScriptApiFixture {};

TEST_F(ScriptValuesTest, VectorsColoursOffsetsAndRectangleSides) {
    // The offset rows share this global, and none of them may change it: OffsetPtX(p, 2) gives an
    // x of 3, yet the next row still starts from x = 1.
    Run("p = Vector3(1, 2, 3)");
    const LuaCase cases[] = {
        {"return tostring(Vector2(1, 2))", "(1.00, 2.00)"},
        {"return tostring(Vector3(1, 2))", "(1.00, 2.00, 0.00)"},
        {"return tostring(Vector3(1, 2, 3))", "(1.00, 2.00, 3.00)"},
        {"return tostring(Vector4(1, 2))", "(1.00, 2.00, 0.00, 0.00)"},
        {"local v = Vector4(1, 2, 3, 4) return v.x + v.y + v.z + v.w", "10"},
        {"return tostring(Vector3(1, 2) + Vec3(1, 1, 1))", "(2.00, 3.00, 1.00)"},
        {"local c = Color(1, 0.5, 0.25, 0.75) return c.r .. ' ' .. c.g .. ' ' .. c.b .. ' ' .. c.a", "1 0.5 0.25 0.75"},
        {"return tostring(OffsetPtX(p, 2))", "(3.00, 2.00, 3.00)"},
        {"return tostring(OffsetPtY(p, -2))", "(1.00, 0.00, 3.00)"},
        {"return tostring(OffsetPt(p, 1, 1))", "(2.00, 3.00, 3.00)"},
        {"return tostring(OffsetPt(p, 1, 1, 1))", "(2.00, 3.00, 4.00)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // The alpha has no default, unlike the missing z and w of the vectors above, which become 0.
    EXPECT_EQ(ErrorOf("Color(1, 0.5, 0.25)"), "test:1: bad argument #4 to 'Color' (number expected, got no value)");
}

TEST_F(ScriptValuesTest, RectangleSidesTakeTopAsTheSmallerY) {
    // Left 4, top 10, width 20, height 5: right is 4 + 20 = 24 and bottom is 10 + 5 = 15, so y
    // grows downwards here.
    OrvexGames::LuaMap::Register("rect", engine::Rect(4, 10, 20, 5));
    const LuaCase cases[] = {
        {"return getRectLeft(rect)", "4"},   {"return getRectRight(rect)", "24"},
        {"return getRectTop(rect)", "10"},   {"return getRectBottom(rect)", "15"},
        {"return getRectHeight(rect)", "5"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(ScriptValuesTest, ActionsBecomeUiActions) {
    Run("clicks = 0 action = ToUAction(function() clicks = clicks + 1 end)");
    const engine::UiAction action =
        lua::Convert<engine::UiAction>(OrvexGames::LuaMap::Lua(), OrvexGames::LuaMap::Get("action"));
    // The count is kept in Lua, so reading 2 there shows that each Invoke reached the script
    // function.
    action.Invoke();
    action.Invoke();
    EXPECT_EQ(Run("return clicks"), "2");
    // A nil is refused when the action is made, not later when it is invoked.
    EXPECT_EQ(ErrorOf("ToUAction(nil)"), "bad argument #1 to 'ToUAction' (function expected, got nil)");
}

}  // namespace
}  // namespace script_api_test
