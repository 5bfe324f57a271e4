/*
 * Follows events from a script call to the analytics service through the wrapper, which has to
 * finish a dependency check first. Each test sets the service's answers, calls Init, raises events
 * through the script's Analytics type and reads what the service was told. The answers must be set
 * before Init, because that call starts the check.
 */
#include "Scripts/Analytics/AnalyticsClientWrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Scripts/Analytics/Analytics.h"
#include "platform/services/AnalyticsClient.h"
#include "support/ShellEngine.h"

namespace {

using OrvexGames::LuaMap;
using services::AnalyticsClient;
using services::DependencyStatus;

class AnalyticsClientWrapperTest : public testing_support::ShellEngine {
protected:
    AnalyticsClientWrapperTest() { LuaMap::RegisterType<Nelvo::Analytics>("Analytics"); }
};

TEST_F(AnalyticsClientWrapperTest, OnceTheDependenciesAreThereTrackedEventsReachTheServiceByTheirId) {
    AnalyticsClientWrapper::Init();
    EXPECT_TRUE(AnalyticsClientWrapper::IsInitialized);
    EXPECT_EQ(AnalyticsClientWrapper::dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(AnalyticsClient::Told().collectionEnabled);
    EXPECT_EQ(AnalyticsClient::Told().sessionTimeout, std::chrono::minutes(30));

    Run("Analytics.Track('level_done', { level = 3 }) Analytics.Track('quit', {})");
    // A purchase adds nothing to the service's events, which hold the two tracked ids alone.
    Run("Analytics.RegisterIAP('shop', 'coins', 'EUR', 0.99)");
    EXPECT_EQ(AnalyticsClient::Told().events, (std::vector<std::string>{"level_done", "quit"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnalyticsClientWrapperTest, EventsBeforeTheCheckHasEndedAreDroppedForGood) {
    // Holding the check open lets Init return before the wrapper is ready, which makes room for an
    // event in between.
    AnalyticsClient::Answers().holdDependencyCheck = true;
    AnalyticsClientWrapper::Init();
    Run("Analytics.Track('early', {})");
    // Finishing the check does not replay 'early'; only events raised from here on arrive.
    AnalyticsClient::FinishDependencyCheck();
    Run("Analytics.Track('later', {})");
    EXPECT_EQ(AnalyticsClient::Told().events, std::vector<std::string>{"later"});
}

TEST_F(AnalyticsClientWrapperTest, AClientWithoutItsDependenciesIsNamedAndHearsNothing) {
    AnalyticsClient::Answers().status = DependencyStatus::UnavailableMissing;
    AnalyticsClientWrapper::Init();
    Run("Analytics.Track('lost', {})");
    EXPECT_FALSE(AnalyticsClientWrapper::IsInitialized);
    EXPECT_EQ(AnalyticsClientWrapper::dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(AnalyticsClient::Told().events.empty());
    EXPECT_FALSE(AnalyticsClient::Told().collectionEnabled);
    // The failed check logs one error, and the dropped event adds no entry of its own.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text, "Could not resolve all analytics client dependencies: UnavailableMissing");
}

}  // namespace
