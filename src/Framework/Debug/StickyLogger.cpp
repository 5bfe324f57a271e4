/*
 * Keeps the latest text per key in a list ordered by last set, with a map from key to list node
 * for direct lookup. List and map must change together, as each map value is an iterator into the
 * list.
 */
#include "Framework/Debug/StickyLogger.h"

#include <string_view>

#include "Framework/Lua/LuaMap.h"

namespace orvex::Framework::Debug {

namespace {

constexpr std::string_view kCut = "...";

// Cut on a character's first byte, so that a cut text is still UTF-8.
void Shorten(std::string& text) {
    if (text.size() <= StickyLogger::kMaxTextBytes) return;
    // Leaves room for the three dots: the cut starts at 16384 - 3 = 16381 and can only move down
    // from there.
    std::size_t end = StickyLogger::kMaxTextBytes - kCut.size();
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    text += kCut;
}

}  // namespace

void StickyLogger::Set(const std::string& key, std::string text) {
    Shorten(text);
    auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        // One call adds at most one entry, so testing for equality is enough. The map entry goes
        // first, because its key is read from the list node.
        if (entries_.size() == kMaxEntries) {
            byKey_.erase(entries_.front().Key);
            entries_.pop_front();
        }
        entries_.emplace_back(key, std::move(text));
        byKey_.emplace(key, std::prev(entries_.end()));
        return;
    }
    // Splicing relinks the node without copying it, so the iterator stored in the map stays valid.
    entries_.splice(entries_.end(), entries_, found->second);
    found->second->SetText(std::move(text));
}

void StickyLogger::Set(const std::string& key, const lua::Ref& value) {
    Set(key, OrvexGames::LuaMap::ToDebugString(value));
}

void StickyLogger::Delete(const LogEntry* entry) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Compares addresses only, so a pointer to an entry already removed is never dereferenced.
        if (&*it != entry) continue;
        byKey_.erase(it->Key);
        entries_.erase(it);
        break;
    }
    for (const auto& subscriber : Refreshed) subscriber();
}

void StickyLogger::Clear() {
    entries_.clear();
    byKey_.clear();
}

}  // namespace orvex::Framework::Debug
