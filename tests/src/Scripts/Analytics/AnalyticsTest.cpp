/*
 * Exercises the Analytics singleton from both sides: C++ asks for it through inst(), scripts
 * through the registered type. The first test follows the life of its game object, the second
 * listens on its two callback lists while a script raises the events.
 */
#include "Scripts/Analytics/Analytics.h"

#include <gtest/gtest.h>

#include <string>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/scene/GameObject.h"
#include "support/ShellEngine.h"

namespace {

using Nelvo::Analytics;
using OrvexGames::LuaMap;

class AnalyticsTest : public testing_support::ShellEngine {
protected:
    AnalyticsTest() {
        LuaMap::RegisterType<engine::GameObject>("GameObject");
        LuaMap::RegisterType<Analytics>("Analytics");
    }
};

TEST_F(AnalyticsTest, TheInstanceLivesOnAnObjectOfItsOwnKeptAcrossScenesAndIsMadeAgainWhenGone) {
    Analytics& first = Analytics::inst();
    EXPECT_EQ(first.gameObject()->name(), "Analytics");
    EXPECT_EQ(&Analytics::inst(), &first);
    engine.LoadEmptyScene();
    Frame(0.1f);
    EXPECT_EQ(Run("return tostring(rawequal(Analytics.inst, Analytics.inst)) .. ' ' .. Analytics.inst.gameObject.name"),
              "true Analytics");
    // The handle is taken before the destruction, since afterwards the reference `first` must not
    // be used; the handle can still be asked whether its object is gone.
    const engine::Handle<Analytics> gone(&first);
    engine::Object::Destroy(first.gameObject());
    Frame(0.1f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Analytics::inst().gameObject()->name(), "Analytics");
    EXPECT_EQ(Run("return tostring(Analytics.IsDisabled())"), "false");
}

TEST_F(AnalyticsTest, ScriptsRaiseBothEventsAndThePurchaseLeavesItsContextOut) {
    std::string heard;
    Analytics::inst().onExternalTrack.push_back([&](const std::string& id, const Analytics::Payload& payload) {
        heard += id + " " + std::to_string(payload.size()) + ";";
    });
    Analytics::inst().onRegisterIAP.push_back([&](const std::string& product, const std::string& currency, float price) {
        // std::to_string prints six decimals, so 2.5 is heard as 2.500000; 'shop', the first
        // script argument, never gets here.
        heard += product + " " + currency + " " + std::to_string(price) + ";";
    });
    Run("Analytics.Track('won', { stars = 3, level = 'a' }) Analytics.RegisterIAP('shop', 'coins', 'EUR', 2.5)");
    EXPECT_EQ(heard, "won 2;coins EUR 2.500000;");
}

}  // namespace
