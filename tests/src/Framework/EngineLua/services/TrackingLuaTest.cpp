/*
 * Checks that the tracking functions offered to Lua behave the same on both platforms: the status
 * is a plain false and the request leaves its callback uncalled.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;

TEST_F(EngineLuaTest, TrackingIsNeverAuthorisedAndTheRequestNeverAnswers) {
    LuaMap::RegisterFunction("IOS_RequestAuthorizationTracking", &services::RequestAuthorizationTracking);
    LuaMap::RegisterFunction("IOS_AuthorizationTrackingStatus", &services::AuthorizationTrackingStatus);
    for (const auto platform : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::Android}) {
        engine::Application::SetPlatform(platform);
        // The chunk resets called itself, so the second platform starts afresh. The flag is read
        // straight after the request, before the chunk returns.
        EXPECT_EQ(Run("called = false IOS_RequestAuthorizationTracking(function() called = true end)\n"
                      "return tostring(IOS_AuthorizationTrackingStatus()) .. ' ' .. tostring(called)"),
                  "false false");
    }
}

}  // namespace
}  // namespace engine_lua_test
