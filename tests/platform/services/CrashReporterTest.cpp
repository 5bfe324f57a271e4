/*
 * Drives a crash reporter from its configuration hook to the file on disk. The hook installs a
 * filter, Capture passes each report through it and returns the path of the written report, and
 * the test parses that file to see the filter's additions.
 */
#include "platform/services/CrashReporter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace {

TEST(CrashReporterTest, HooksConfigureTheFilterAndEachReportIsWrittenAsItWasFiltered) {
    testing_support::TemporaryFolder folder;
    services::CrashReporter reporter(folder.Path() / "reports", {[](services::CrashReportOptions& options) {
                                         options.beforeSend = [](services::CrashReport report) {
                                             report.SetExtra("state", "ready");
                                             // Read back below, the first value is the message and
                                             // the last one the level.
                                             report.AddBreadcrumb({"seen", "error", "info"});
                                             return report;
                                         };
                                     }});
    const auto first = reporter.Capture("boom");
    const auto second = reporter.Capture("again");
    // Equal paths would mean that the second report had replaced the first.
    EXPECT_NE(first, second);
    const auto json = nlohmann::json::parse(std::ifstream(first));
    EXPECT_EQ(json["message"], "boom");
    EXPECT_EQ(json["extras"]["state"], "ready");
    EXPECT_EQ(json["breadcrumbs"][0]["message"], "seen");
    EXPECT_EQ(json["breadcrumbs"][0]["level"], "info");
}

}  // namespace
