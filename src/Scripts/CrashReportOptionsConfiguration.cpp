/*
 * Configure installs CopyStickyLog as the before-send hook, which takes a report by value, adds
 * the shell's sticky log and returns it.
 */
#include "Scripts/CrashReportOptionsConfiguration.h"

#include <regex>
#include <stdexcept>

#include "Framework/Main.h"

void CrashReportOptionsConfiguration::Configure(services::CrashReportOptions& options) {
    options.beforeSend = &CopyStickyLog;
}

services::CrashReport CrashReportOptionsConfiguration::CopyStickyLog(services::CrashReport report) {
    // Non-greedy, so each tag is matched by itself: "<b>HP</b>" becomes "HP", where a greedy
    // pattern would remove all of it.
    static const std::regex richTextTag("<.*?>");
    try {
        Main* main = Main::Instance();
        // Thrown to reach the catch below, which leaves the breadcrumb.
        if (main == nullptr || main->stickyLogger() == nullptr) throw std::runtime_error("the shell has no sticky log yet");
        int copied = 0;
        for (const auto& entry : main->stickyLogger()->Entries()) {
            if (copied++ == kMaxEntries) break;
            report.SetExtra(std::regex_replace(entry.Key, richTextTag, ""), entry.Text());
        }
    } catch (const std::exception& error) {
        report.AddBreadcrumb({std::string("StickyLogger Crash: ") + error.what(), "error", "info"});
    }
    return report;
}
