#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/Debug/LogEntry.h"
#include "platform/lua/Ref.h"

namespace orvex::Framework::Debug {

// Keyed latest-value log entries that crash reports carry: one entry per key,
// the least recently set first. Web requests add an entry each, so the log is
// bounded: past kMaxEntries the least recently set go, and a text longer than
// kMaxTextBytes is cut to that length, ending in "...".
class StickyLogger {
public:
    static constexpr std::size_t kMaxEntries = 1000;
    static constexpr std::size_t kMaxTextBytes = 16 * 1024;

    // Sets the key's text and moves its entry to the end.
    void Set(const std::string& key, std::string text);
    // The same with the value's log text.
    void Set(const std::string& key, const lua::Ref& value);
    // Removes that very entry if it is there; raises Refreshed either way.
    void Delete(const LogEntry* entry);
    void Clear();

    const std::list<LogEntry>& Entries() const { return entries_; }

    // Raised by Delete only.
    std::vector<std::function<void()>> Refreshed;

private:
    std::list<LogEntry> entries_;
    std::unordered_map<std::string, std::list<LogEntry>::iterator> byKey_;
};

}  // namespace orvex::Framework::Debug
