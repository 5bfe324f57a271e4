#pragma once

#include "platform/services/CrashReporter.h"

// The crash-report client's configuration hook: each report carries the
// sticky log's entries as extras.
class CrashReportOptionsConfiguration {
public:
    static void Configure(services::CrashReportOptions& options);

    // The before-send step: the 500 least recently set entries, keys without
    // rich-text tags; a failure becomes a breadcrumb and the report still goes.
    static services::CrashReport CopyStickyLog(services::CrashReport report);

    static constexpr int kMaxEntries = 500;
};
