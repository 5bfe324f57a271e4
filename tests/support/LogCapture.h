#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/frame/Log.h"

namespace testing_support {

struct LogEntry {
    engine::LogLevel level;
    std::string text;
    bool operator==(const LogEntry&) const = default;
};

void PrintTo(const LogEntry& entry, std::ostream* out);

// Captures every engine log entry while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // The texts alone, in order.
    std::vector<std::string> Texts() const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    engine::Log::Sink previous_;
};

}  // namespace testing_support
