/*
 * Drives an engine frame by frame, and with injected clocks and random sources, to pin down its
 * time, random numbers, emulated device and screen settings. The tests create a local Engine first
 * and then go through static facilities such as Time and Random, which work on whichever engine is
 * alive. Settings are therefore made after the Engine, and the last test checks that reading the
 * clock without one throws. Expected values are exact wherever the input is injected and only
 * bounds where it is not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/device/Application.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/scene/GameObject.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::Time;

// Notes the clock each Update.
class ClockReader : public engine::Component {
public:
    void Update() override {
        deltas.push_back(Time::deltaTime());
        frames.push_back(Time::frameCount());
    }
    std::vector<float> deltas;
    std::vector<int> frames;
};

TEST(EngineTime, TheTimeScaleScalesDeltaAndTimeButNotTheUnscaledClock) {
    Engine engine;
    auto* reader = engine::GameObject::Create("Clock")->AddComponent<ClockReader>();
    EXPECT_EQ(Time::frameCount(), 0);
    engine.Tick(0.5f);
    // A new scale applies from the next Tick on. The three frames give 0.5 * 1, 0.25 * 2 and 1 *
    // 0, so scaled time ends at 1.0 while unscaled time is 0.5 + 0.25 + 1 = 1.75. The frame at
    // scale 0 still runs Update and still counts.
    Time::SetTimeScale(2);
    engine.Tick(0.25f);
    Time::SetTimeScale(0);
    engine.Tick(1);
    EXPECT_THAT(reader->deltas, ::testing::ElementsAre(0.5f, 0.5f, 0.0f));
    EXPECT_THAT(reader->frames, ::testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_DOUBLE_EQ(Time::time(), 1.0);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.75);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST(EngineTime, RealTimeComesFromTheInjectedClock) {
    Engine engine;
    double now = 2.5;
    // The lambda captures by reference, so changing now moves the clock without setting it again.
    Time::SetRealtimeClock([&] { return now; });
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 2.5);
    now = 3.0;
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 3.0);
    // An empty function puts the built-in clock back. Its reading can't be predicted, so only a
    // plausible range is checked.
    Time::SetRealtimeClock({});
    EXPECT_GE(Time::realtimeSinceStartup(), 0.0);
    EXPECT_LT(Time::realtimeSinceStartup(), 60.0);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    Time::SetTargetFrameRate(60);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST(EngineRandom, TheSameSeedGivesTheSameNumbers) {
    std::vector<float> first;
    {
        // The inner scope ends the first engine before the second starts, so the repeated numbers
        // can come only from the seed.
        Engine engine;
        engine::Random::InitState(7);
        for (int i = 0; i < 5; ++i) first.push_back(engine::Random::value());
    }
    Engine engine;
    engine::Random::InitState(7);
    for (float expected : first) EXPECT_EQ(engine::Random::value(), expected);
}

TEST(EngineRandom, RangesFollowTheInjectedSource) {
    Engine engine;
    // One draw for each of the five ranges below, in order. The lowest draw gives the minimum and
    // the highest the last permitted value; 0x80000000 is half the span, so -10 + 20 / 2 = 0.
    std::vector<std::uint32_t> draws{0, 0xFFFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0};
    std::size_t next = 0;
    engine::Random::SetSource([&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(engine::Random::Range(3, 7), 3);
    EXPECT_EQ(engine::Random::Range(3, 7), 6);  // max excluded
    EXPECT_EQ(engine::Random::Range(-10, 10), 0);
    EXPECT_EQ(engine::Random::Range(1.0f, 2.0f), 2.0f);  // both ends included
    EXPECT_EQ(engine::Random::value(), 0.0f);
    // An empty integer range returns its minimum instead of failing.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // An empty source brings back the built-in generator, whose results can only be checked
        // against the bounds.
        engine::Random::SetSource({});
        int r = engine::Random::Range(0, 3);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 3);
    }
}

TEST(EngineApplication, TheHostSetsTheEmulatedDevice) {
    Engine engine;
    EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_FALSE(engine::Application::isEditor());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Application::SetEditor(true);
    engine::Application::SetTemporaryCachePath("/tmp/cache");
    EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(engine::Application::isEditor());
    EXPECT_EQ(engine::Application::temporaryCachePath(), "/tmp/cache");
    EXPECT_EQ(engine::ParsePlatformSetting("webgl"), engine::RuntimePlatform::WebGLPlayer);
    EXPECT_EQ(engine::ParsePlatformSetting("ps5"), std::nullopt);
    EXPECT_EQ(engine::PlatformSettingName(engine::RuntimePlatform::LinuxPlayer), "linux");
}

TEST(EngineApplication, LowMemoryReachesTheListenersStillSubscribed) {
    Engine engine;
    int first = 0;
    int second = 0;
    engine::Application::lowMemory().Add([&] { ++first; });
    int id = engine::Application::lowMemory().Add([&] { ++second; });
    engine::Application::RaiseLowMemory();
    // Removal goes by the id that Add returned, so the second raise reaches only the first
    // listener.
    engine::Application::lowMemory().Remove(id);
    engine::Application::RaiseLowMemory();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST(EngineScreen, HasAPhoneSizeAndASleepTimeout) {
    Engine engine;
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    engine::Screen::SetResolution(640, 480);
    EXPECT_EQ(engine::Screen::width(), 640);
}

// No Engine is in scope here, and those of the other tests ended with their test bodies.
TEST(EngineTime, FacilitiesNeedALiveEngine) { EXPECT_THROW(Time::deltaTime(), std::logic_error); }

}  // namespace
}  // namespace engine_test
