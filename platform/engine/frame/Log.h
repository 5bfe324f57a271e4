#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log. Every entry goes to one sink; the desktop host writes to
// standard error, tests capture entries with their level.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink and returns the previous one; an empty sink drops entries.
    static Sink SetSink(Sink sink);
    // The default sink: the text on standard error, coloured by level on a terminal.
    static void WriteToStandardError(LogLevel level, std::string_view text);
};

}  // namespace engine
