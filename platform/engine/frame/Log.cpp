/*
 * Passes entries of every level to one process-wide sink, which is the standard error writer until
 * SetSink swaps it.
 */
#include "platform/engine/frame/Log.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {
// Made on first use, so logging also works while other static objects are still being constructed.
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStandardError;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (auto& sink = CurrentSink()) sink(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::WriteToStandardError(LogLevel level, std::string_view text) {
    static const bool colour = isatty(STDERR_FILENO) != 0;
    const char* start = "";
    if (colour && level == LogLevel::Error) start = "\x1b[31m";
    if (colour && level == LogLevel::Warning) start = "\x1b[33m";
    // The precision bounds the read, because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s%s\n", start, static_cast<int>(text.size()), text.data(),
                 *start ? "\x1b[0m" : "");
}

}  // namespace engine
