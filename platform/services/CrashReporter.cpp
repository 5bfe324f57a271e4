/*
 * Turns a message into a numbered JSON file. The constructor lets the hooks fill the options, and
 * Capture passes each report through beforeSend before writing it. CaptureException forwards to
 * the installed client, which is held by plain pointer and so must outlive its use.
 */
#include "platform/services/CrashReporter.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace services {

CrashReporter::CrashReporter(std::filesystem::path folder, const std::vector<ConfigureHook>& hooks)
    : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    for (const auto& hook : hooks) hook(options_);
}

std::filesystem::path CrashReporter::Capture(const std::string& message) {
    CrashReport report;
    report.message = message;
    if (options_.beforeSend) report = options_.beforeSend(std::move(report));

    nlohmann::ordered_json json;
    json["message"] = report.message;
    json["extras"] = report.extras;
    // Set to an array first, so a report without breadcrumbs writes [] and not null.
    json["breadcrumbs"] = nlohmann::json::array();
    for (const auto& crumb : report.breadcrumbs) {
        json["breadcrumbs"].push_back({{"message", crumb.message}, {"type", crumb.type}, {"level", crumb.level}});
    }
    // Incremented before use, so a client's first file is report-1.json.
    const auto path = folder_ / ("report-" + std::to_string(++sent_) + ".json");
    std::ofstream(path) << json.dump(2) << "\n";
    return path;
}

void CrashReporter::CaptureException(const std::string& message) {
    if (installed_ != nullptr) installed_->Capture(message);
}

}  // namespace services
