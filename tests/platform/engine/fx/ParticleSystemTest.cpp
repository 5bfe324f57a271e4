/*
 * Counts live particles tick by tick to check when a particle system starts, loops, stops and
 * plays out. The shared setup emits one particle per tick and lets each live for eight, so every
 * expected list can be worked out by hand. Tests adjust the system while its object is inactive,
 * then activate it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/fx/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::ParticleSystem;

// A system of 8 particles a second, each living 1 second, ticked in eighths
// (exact in binary, so no particle dies a frame early or late).
struct Effect {
    // Members are initialized in this order, and each needs the one before: the object needs a
    // live engine, and Make needs the object.
    Engine engine;
    GameObject* object = GameObject::Create("fx");
    ParticleSystem* system = Make(object);

    static ParticleSystem* Make(GameObject* object) {
        // Deactivated before the component is added, so that play on awake waits until the test
        // has finished its settings.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetRateOverTime(8);
        system->SetStartLifetime(1);
        system->SetDuration(2);
        return system;
    }
    // The live particle count after each of `frames` ticks of 1/8 second.
    std::vector<int> Counts(int frames) {
        std::vector<int> counts;
        for (int frame = 0; frame < frames; ++frame) {
            engine.Tick(0.125f);
            counts.push_back(system->particleCount());
        }
        return counts;
    }
};

TEST(EngineParticleSystem, PlaysOnAwakeWhenItsObjectIsActivatedAndKeepsRateTimesLifetimeAlive) {
    Effect fx;
    fx.Counts(3);
    EXPECT_FALSE(fx.system->isPlaying());
    EXPECT_EQ(fx.system->particleCount(), 0);

    fx.object->SetActive(true);
    EXPECT_TRUE(fx.system->isEmitting());
    // From the ninth tick on, one particle dies as another is born, which holds the count at 8 a
    // second * 1 second = 8.
    EXPECT_EQ(fx.Counts(10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8}));
}

TEST(EngineParticleSystem, WithoutLoopEmissionEndsAfterTheDurationAndTheParticlesPlayOut) {
    Effect fx;
    fx.system->SetLoop(false);
    fx.system->SetDuration(0.5f);
    fx.object->SetActive(true);
    // 0.5 s of emission is four ticks and so four particles. The first, born on tick 1, is gone on
    // tick 9, and the last on tick 12.
    EXPECT_EQ(fx.Counts(13), (std::vector<int>{1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0, 0}));
    EXPECT_FALSE(fx.system->isPlaying());
}

TEST(EngineParticleSystem, ALoopingSystemEmitsOnPastItsDurationUntilStoppedThenPlaysOut) {
    Effect fx;
    fx.object->SetActive(true);
    fx.Counts(24);
    EXPECT_EQ(fx.system->particleCount(), 8);
    // 24 ticks are 3 s, and time wraps at the 2 s duration, leaving 1.
    EXPECT_EQ(fx.system->time(), 1.0f);

    fx.system->Stop();
    // Stop ends emission only; the system counts as playing until its last particle has died.
    EXPECT_TRUE(fx.system->isPlaying());
    EXPECT_FALSE(fx.system->isEmitting());
    EXPECT_EQ(fx.Counts(9), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_FALSE(fx.system->isPlaying());
}

TEST(EngineParticleSystem, WithoutPlayOnAwakeOnlyPlayStartsIt) {
    Effect fx;
    fx.system->SetPlayOnAwake(false);
    fx.object->SetActive(true);
    fx.Counts(2);
    EXPECT_EQ(fx.system->particleCount(), 0);

    // The two idle ticks before Play leave nothing to catch up on: the count starts at 1.
    fx.system->Play();
    EXPECT_EQ(fx.Counts(2), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine_test
