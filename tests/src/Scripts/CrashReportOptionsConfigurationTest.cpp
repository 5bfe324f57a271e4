/*
 * Runs crash reports through the hook that Configure installs and looks at what the hook adds.
 * With the shell started, the entries of its sticky log become the report's extras; without it, a
 * breadcrumb says that there is no log.
 */
#include "Scripts/CrashReportOptionsConfiguration.h"

#include <gtest/gtest.h>

#include "Framework/Main.h"
#include "support/ShellStartup.h"

namespace {

// The report goes in with empty collections, so whatever is found in them afterwards was put there
// by the hook.
services::CrashReport Filtered() {
    services::CrashReportOptions options;
    CrashReportOptionsConfiguration::Configure(options);
    return options.beforeSend(services::CrashReport{"crash", {}, {}});
}

class CrashReportOptionsConfigurationTest : public ::testing::Test {
protected:
    orvex::Framework::Debug::StickyLogger& StickyLog() {
        Main& main = shell.Start();
        // Start alone is not enough: the shell is ticked until Main has its sticky logger, and
        // only then is the pointer dereferenced.
        shell.TickUntil([&] { return main.stickyLogger() != nullptr; });
        return *main.stickyLogger();
    }
    testing_support::ShellStartup shell;
};

TEST_F(CrashReportOptionsConfigurationTest, AReportCarriesThe500LeastRecentlySetEntries) {
    auto& log = StickyLog();
    for (int i = 0; i < 600; ++i) log.Set("key " + std::to_string(i), std::to_string(i));
    // The order is now key 1 to key 599, then key 0, so the first 500 are key 1 to key 500.
    log.Set("key 0", "set again");  // now among the most recent
    const auto report = Filtered();
    EXPECT_EQ(report.extras.size(), 500u);
    EXPECT_EQ(report.extras.count("key 0"), 0u);
    EXPECT_EQ(report.extras.at("key 1"), "1");
    EXPECT_EQ(report.extras.at("key 500"), "500");
    EXPECT_EQ(report.extras.count("key 501"), 0u);
    EXPECT_TRUE(report.breadcrumbs.empty());
}

TEST_F(CrashReportOptionsConfigurationTest, RichTextTagsAreStrippedFromTheKeys) {
    auto& log = StickyLog();
    log.Set("<b><color=#00ff00>https://api.example/score</color></b> #12", "ok");
    // Both keys read "a" once the tags are gone, and the entry set later wins.
    log.Set("<i>a</i>", "first");
    log.Set("a", "second");
    const auto report = Filtered();
    EXPECT_EQ(report.extras.at("https://api.example/score #12"), "ok");
    EXPECT_EQ(report.extras.at("a"), "second");
}

TEST(CrashReportBeforeStartUpTest, AReportBeforeTheStickyLogExistsGetsTheBreadcrumb) {
    const auto report = Filtered();
    EXPECT_TRUE(report.extras.empty());
    ASSERT_EQ(report.breadcrumbs.size(), 1u);
    EXPECT_EQ(report.breadcrumbs[0].message, "StickyLogger Crash: the shell has no sticky log yet");
    EXPECT_EQ(report.breadcrumbs[0].type, "error");
    EXPECT_EQ(report.breadcrumbs[0].level, "info");
}

}  // namespace
