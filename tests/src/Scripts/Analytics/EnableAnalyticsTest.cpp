/*
 * Checks the switches that EnableAnalytics sets on the engine's analytics: the static first step
 * turns them on without any component, while the two later calls need one on a game object.
 */
#include "Scripts/Analytics/EnableAnalytics.h"

#include <gtest/gtest.h>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/services/EngineAnalytics.h"

namespace {

using services::EngineAnalytics;

TEST(EnableAnalyticsTest, TheFirstStepSwitchesTheEnginesAnalyticsOnAndTheMethodsLimitTracking) {
    engine::Engine engine;
    EnableAnalytics::InitStepOne();
    EXPECT_TRUE(EngineAnalytics::initializeOnStartup());
    EXPECT_TRUE(EngineAnalytics::enabled());
    EXPECT_FALSE(EngineAnalytics::limitUserTracking());

    auto* component = engine::GameObject::Create("consent")->AddComponent<EnableAnalytics>();
    component->EnableAnonymizingData();
    EXPECT_TRUE(EngineAnalytics::limitUserTracking());
    // Limiting the tracking does not resume the initialization; the count moves from 0 to 1 only
    // with the next call.
    EXPECT_EQ(EngineAnalytics::resumedInitializations(), 0);
    component->UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization();
    EXPECT_EQ(EngineAnalytics::resumedInitializations(), 1);
}

}  // namespace
