#pragma once

#include <string>

#include "platform/lua/Function.h"

// Sprites for scripts, loaded into a cache by content key and unloaded by key prefix.
class SpriteCache {
public:
    // "LoadSprites"(key or array of keys): a table of key → sprite, once every key not
    // cached yet has loaded; waits while a load runs.
    static lua::RawResult LoadSprites(lua::CallContext& context);
    // Releases the cached sprites whose keys start with `prefix`.
    static void UnloadSprites(const std::string& prefix);
};
