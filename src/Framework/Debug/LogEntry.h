#pragma once

#include <string>

namespace orvex::Framework::Debug {

// One sticky-log entry: the latest text logged under a key.
class LogEntry {
public:
    LogEntry(std::string key, std::string text) : Key(std::move(key)), text_(std::move(text)) {}

    std::string Key;  // often rich text, as the writers build it

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace orvex::Framework::Debug
