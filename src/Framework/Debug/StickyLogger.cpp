#include "Framework/Debug/StickyLogger.h"

#include "Framework/Lua/LuaMap.h"

namespace orvex::Framework::Debug {

void StickyLogger::Set(const std::string& key, std::string text) {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        entries_.emplace_back(key, std::move(text));
        byKey_.emplace(key, std::prev(entries_.end()));
        return;
    }
    entries_.splice(entries_.end(), entries_, found->second);
    found->second->SetText(std::move(text));
}

void StickyLogger::Set(const std::string& key, const lua::Ref& value) {
    Set(key, OrvexGames::LuaMap::ToDebugString(value));
}

void StickyLogger::Delete(const LogEntry* entry) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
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
