/*
 * Calls the notification functions from a script and checks that they return without an error, a
 * log entry or a callback.
 */
#include "Scripts/LocalNotifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "support/ShellEngine.h"

namespace {

using OrvexGames::LuaMap;

class LocalNotificationsTest : public testing_support::ShellEngine {};

TEST_F(LocalNotificationsTest, EveryCallReturnsAtOnceAndTheAuthorisationIsNeverCalledBack) {
    LuaMap::RegisterType<Nelvo::LocalNotifications>("LocalNotifications");
    // The script builds its delay with TimeSpan.FromDays, so this type has to be registered too.
    LuaMap::RegisterType<engine::TimeSpan>("TimeSpan");
    Run("called = false\n"
        "LocalNotifications.Authorize(function() called = true end)\n"
        "LocalNotifications.ScheduleReminder('title', 'sub', 'body', TimeSpan.FromDays(1), 'id', true)\n"
        "LocalNotifications.CancelReminderNotification()");
    // A few frames give a delayed callback the chance to show up.
    Frames(3, 0.5f);
    EXPECT_EQ(Run("return tostring(called)"), "false");
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
