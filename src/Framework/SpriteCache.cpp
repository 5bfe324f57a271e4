/*
 * Loads sprites through one shared key-list loader. LoadSprites hands it the script's call
 * together with the cache, and the loader works with two callbacks: one starts a load by key, the
 * other turns the finished operation into a Lua value.
 */
#include "Framework/SpriteCache.h"

#include "Framework/KeyListLoad.h"
#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/content/ContentSystem.h"

using OrvexGames::KeyListLoad;

namespace {

KeyListLoad::Cache loadedSprites;

const KeyListLoad& Loading() {
    static const KeyListLoad load(
        "LoadSprites",
        [](const std::string& key) -> KeyListLoad::Handle {
            return OrvexGames::ContentSeam::Installed().Content().LoadSprite(key);
        },
        [](const content::Operation& loaded) {
            // The cast is unchecked, so the callback above must go on returning sprite operations.
            return OrvexGames::LuaMap::ToLua(static_cast<const content::SpriteOperation&>(loaded).Result()->sprite);
        });
    return load;
}

}  // namespace

lua::RawResult SpriteCache::LoadSprites(lua::CallContext& context) {
    return Loading().Run(context, loadedSprites);
}

void SpriteCache::UnloadSprites(const std::string& prefix) {
    // An empty prefix matches every key and so empties the cache.
    std::erase_if(loadedSprites, [&prefix](const auto& held) { return held.first.starts_with(prefix); });
}
