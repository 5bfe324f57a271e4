#include "support/LogCapture.h"

namespace testing_support {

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
