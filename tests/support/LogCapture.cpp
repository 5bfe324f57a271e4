/*
 * Replaces the engine's log sink with one that stores entries, and puts the previous sink back on
 * destruction, so nested captures must end in reverse order.
 */
#include "support/LogCapture.h"

namespace testing_support {

void PrintTo(const LogEntry& entry, std::ostream* out) {
    // Indexed by the level's numeric value, so the order must match LogLevel.
    static constexpr const char* kLevels[] = {"Info", "Warning", "Error"};
    *out << kLevels[static_cast<int>(entry.level)] << " \"" << entry.text << "\"";
}

LogCapture::LogCapture() {
    previous_ = engine::Log::SetSink(
        [this](engine::LogLevel level, std::string_view text) { entries_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const auto& entry : entries_) texts.push_back(entry.text);
    return texts;
}

}  // namespace testing_support
