/*
 * Keeps all values in one map, built on the first GetCache call.
 */
#include "Framework/Pool/Cache.h"

namespace OrvexGames {

Cache::Store& Cache::GetCache() {
    static Store cache;
    return cache;
}

const std::any& Cache::Set(const std::string& key, std::any data) {
    // An absent key gets an empty slot here first. The returned reference stays valid while other
    // keys are added, until this one is erased.
    std::any& slot = GetCache()[key];
    slot = std::move(data);
    return slot;
}

const std::any* Cache::Get(const std::string& key) {
    if (key.empty()) return nullptr;
    const auto found = GetCache().find(key);
    return found != GetCache().end() ? &found->second : nullptr;
}

bool Cache::Exists(const std::string& key) { return !key.empty() && GetCache().contains(key); }

void Cache::Clear(const std::string& key) {
    if (!key.empty()) GetCache().erase(key);
}

void Cache::Flush() { GetCache().clear(); }

}  // namespace OrvexGames
