/*
 * Checks that scripts see the frame clock and the emulated device through Time, Application,
 * Screen and SystemInfo, and that what scripts set arrives on the C++ side. Tests set values
 * through the static C++ setters and then read them in Lua, or do the reverse. Clock values change
 * when the engine ticks, so the number and length of ticks decide the expected results.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/device/DeviceLua.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/frame/Time.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using engine::Application;
using engine::Time;

class EngineLuaServices : public EngineLuaTest {};

TEST_F(EngineLuaServices, TheFrameClockReadsAsTheEngineAdvancesIt) {
    // A fixed clock makes realtimeSinceStartup predictable, whatever the machine's own time is.
    Time::SetRealtimeClock([] { return 12.5; });
    engine.Tick(0.25f);
    Time::SetTimeScale(2);
    engine.Tick(0.25f);
    // The first tick adds 0.25 at scale 1 and the second adds 0.25 * 2 = 0.5, so time is 0.75
    // while unscaledTime is 0.25 + 0.25 = 0.5. deltaTime is that of the last tick.
    const LuaCase cases[] = {
        {"return Time.deltaTime", "0.5"}, {"return Time.unscaledDeltaTime", "0.25"},
        {"return Time.time", "0.75"},     {"return Time.unscaledTime", "0.5"},
        {"return Time.frameCount", "2"},  {"return Time.realtimeSinceStartup", "12.5"},
        {"return Time.timeScale", "2"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // A scale of zero stops scaled time but not the frames: the next tick gives a deltaTime of 0
    // and still raises frameCount to 3.
    Run("Time.timeScale = 0");
    engine.Tick(0.25f);
    EXPECT_EQ(Run("return Time.deltaTime .. ' ' .. Time.frameCount"), "0 3");
}

TEST_F(EngineLuaServices, TheEmulatedDeviceReadsThroughApplicationScreenAndSystemInfo) {
    Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Application::SetEditor(true);
    Application::SetPersistentDataPath("/data/app");
    Application::SetTemporaryCachePath("/data/cache");
    engine::Screen::SetResolution(720, 1280);
    engine::SystemInfo::SetDeviceModel("Pixel 9");
    engine::SystemInfo::SetDeviceUniqueIdentifier("abc123");
    engine::SystemInfo::SetSystemMemorySize(8192);
    // The platform reaches scripts as a number, so comparing it with a RuntimePlatform member is a
    // plain number comparison.
    const LuaCase cases[] = {
        {"return Application.platform == RuntimePlatform.IPhonePlayer", "true"},
        {"return type(Application.platform)", "number"},
        {"return Application.isEditor", "true"},
        {"return Application.persistentDataPath .. ' ' .. Application.temporaryCachePath",
         "/data/app /data/cache"},
        {"return Screen.width .. 'x' .. Screen.height", "720x1280"},
        {"return SystemInfo.deviceModel .. ' ' .. SystemInfo.deviceUniqueIdentifier", "Pixel 9 abc123"},
        {"return SystemInfo.systemMemorySize", "8192"},
        {"return RuntimePlatform.Android ~= RuntimePlatform.IPhonePlayer", "true"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaServices, ScriptsSetTheFrameRateAndSleepTimeoutAndQuit) {
    Run("Application.targetFrameRate = 30 Screen.sleepTimeout = -1");
    // The rate is set through Application in Lua but is kept by Time in C++.
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_FALSE(Application::isQuitRequested());
    // Quit sets a request flag and returns, so the test can go on and read it.
    Run("Application.Quit()");
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(EngineLuaServices, TheAspectIsWidthOverHeightAndAScreenWithoutHeightHasNone) {
    OrvexGames::LuaMap::RegisterFunction("DeviceAspect", &OrvexGames::DeviceAspect);
    engine::Screen::SetResolution(1080, 1920);
    // 1080 / 1920 = 0.5625.
    EXPECT_EQ(Run("return DeviceAspect()"), "0.5625");
    engine::Screen::SetResolution(1080, 0);
    // A height of 0 gives nil instead of a division by zero. tostring makes it visible, because
    // Run turns a bare nil into an empty string.
    EXPECT_EQ(Run("return tostring(DeviceAspect())"), "nil");
}

}  // namespace
}  // namespace engine_lua_test
