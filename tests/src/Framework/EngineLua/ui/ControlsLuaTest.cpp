/*
 * Exposes a UI button, its colour block and script-made actions to Lua. The fixture registers the
 * types and one live button that script and host share, so a change made in Lua can be checked on
 * the C++ pointer.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ColorBlock.h"
#include "platform/engine/ui/UiAction.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;

class EngineLuaControls : public EngineLuaTest {
protected:
    EngineLuaControls() {
        // Types registered without a name are reached under their engine name. That name contains
        // dots, so scripts have to look it up as _G['engine.UI.Action'].
        LuaMap::RegisterType<engine::UiAction>();
        LuaMap::RegisterType<engine::Button>("Button");
        LuaMap::RegisterType<engine::ColorBlock>();
        button = engine::GameObject::Create("Play")->AddComponent<engine::Button>();
        LuaMap::Register("button", button);
    }
    engine::Button* button = nullptr;
};

TEST_F(EngineLuaControls, AColourBlockIsCopiedInAndOutOfItsControl) {
    // The fade duration is a float 0.1 widened to double, hence the extra digits. The row that
    // sets the colours back leaves the multiplier at 2, which the host check after the loop relies
    // on.
    const LuaCase cases[] = {
        {"return tostring(button.colors.normalColor)", "RGBA(1.000, 1.000, 1.000, 1.000)"},
        {"return button.colors.fadeDuration", "0.10000000149012"},
        // A copy: changing what was read changes nothing until it is set back.
        {"local c = button.colors c.colorMultiplier = 2 return button.colors.colorMultiplier", "1"},
        {"local c = button.colors c.colorMultiplier = 2 button.colors = c return button.colors.colorMultiplier",
         "2"},
        {"return _G['engine.UI.ColorBlock']().pressedColor.a", "1"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    EXPECT_EQ(button->colors().colorMultiplier, 2);
}

TEST_F(EngineLuaControls, AUiActionWrapsAScriptFunctionAndInvokesIt) {
    // The counter n is captured by the closure, so two invocations of the same action add up to 2.
    EXPECT_EQ(Run("local n = 0 local action = _G['engine.UI.Action'](function() n = n + 1 end)\n"
                  "action:Invoke() action:Invoke() return n"),
              "2");
    EXPECT_NE(ErrorOf("_G['engine.UI.Action'](5)"), "");
}

}  // namespace
}  // namespace engine_lua_test
