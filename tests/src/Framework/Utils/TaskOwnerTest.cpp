/*
 * Checks when two task owners count as the same one, whether they come from C++ or from Lua. Timer
 * tasks, Lua globals and text constants are used as owners, and the results are read back through
 * lookups, stops and script fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/TaskOwner.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TimerTask.h"
#include "support/ShellEngine.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::TaskOwner;
using OrvexGames::Timer;
using OrvexGames::TimerTask;

class TimerTaskOwnerTest : public testing_support::ShellEngine {
protected:
    TimerTaskOwnerTest() {
        LuaMap::RegisterType<Timer>("Timer");
        LuaMap::RegisterType<TimerTask>("TimerTask");
    }
    TaskOwner Lua(const std::string& expression) { return TaskOwner::FromLua(LuaMap::Get(expression)); }
};

TEST_F(TimerTaskOwnerTest, AHostObjectAndItsUserdataAreOneOwner) {
    // A task stands in for any host object that reaches scripts.
    std::shared_ptr<TimerTask> host = Timer::Create(1, 1);
    LuaMap::Register("host", host);
    Run("byScript = Timer.Create(1, 1):Owner(host)");
    auto byHost = Timer::Create(1, 1);
    byHost->Owner(host.get());

    EXPECT_EQ(Run("return rawequal(byScript.owner, host)"), "true");
    // A nil tag selects the untagged tasks in creation order: host, byScript, byHost. Index 3 is
    // therefore the task whose owner was set from C++.
    EXPECT_EQ(Run("return rawequal(Timer.FindAllByTag(nil)[3].owner, host)"), "true");
    EXPECT_EQ(Run("return rawequal(Timer.FindByOwner(host), byScript)"), "true");
    // The raw pointer also matches the owner that a script set through userdata. The host itself
    // has no owner, so it goes on running.
    Timer::StopOwnedBy(host.get());
    Frame(0.25f);
    EXPECT_TRUE(host->Running);
    EXPECT_EQ(Run("return byScript.Running"), "false");
    EXPECT_FALSE(byHost->Running);
}

TEST_F(TimerTaskOwnerTest, LuaOwnersCompareAsRawequalDoes) {
    // The second string is built by concatenation, so equality has to hold for the text of a Lua
    // string and not for one particular literal.
    Run("a = {} b = {} name = 'ControlFlow' same = 'Control' .. 'Flow'");
    EXPECT_EQ(Lua("a"), Lua("a"));
    EXPECT_FALSE(Lua("a") == Lua("b"));
    EXPECT_EQ(Lua("name"), Lua("same"));
    // A global that was not set is nil, which makes an empty owner equal to a default one.
    EXPECT_FALSE(Lua("nothing"));
    EXPECT_EQ(Lua("nothing"), TaskOwner());
    EXPECT_FALSE(Lua("a") == TaskOwner());
}

TEST_F(TimerTaskOwnerTest, AHostTextConstantIsAnOwnerThatScriptsReadAsText) {
    static constexpr const char* kOwner = "ControlFlow";
    const std::string copy = kOwner;
    EXPECT_EQ(TaskOwner(kOwner), TaskOwner(kOwner));
    EXPECT_FALSE(TaskOwner(kOwner) == TaskOwner(copy.c_str()));  // by identity, not by content
    LuaMap::Register("task", Timer::Create(1, 1)->Owner(kOwner).shared_from_this());
    EXPECT_EQ(Run("return task.owner"), "ControlFlow");
}

}  // namespace
