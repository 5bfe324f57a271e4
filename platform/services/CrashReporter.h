#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/CrashReport.h"

namespace services {

// What configuration hooks may set on the client.
struct CrashReportOptions {
    // Runs on each report before it is sent; what it returns is sent.
    std::function<CrashReport(CrashReport)> beforeSend;
};

// The crash-report client, headless: each report is "sent" by writing it as a
// JSON file into a folder.
class CrashReporter {
public:
    using ConfigureHook = std::function<void(CrashReportOptions&)>;

    // Initialises the client: every hook configures the options, in order.
    CrashReporter(std::filesystem::path folder, const std::vector<ConfigureHook>& hooks);

    // Sends a report of `message`; returns the file it was written to.
    std::filesystem::path Capture(const std::string& message);

    // The client that handled errors are captured by; the host installs its
    // own. With none installed they go nowhere.
    static void Install(CrashReporter* reporter) { installed_ = reporter; }
    static void CaptureException(const std::string& message);

private:
    std::filesystem::path folder_;
    CrashReportOptions options_;
    int sent_ = 0;
    inline static CrashReporter* installed_ = nullptr;
};

}  // namespace services
