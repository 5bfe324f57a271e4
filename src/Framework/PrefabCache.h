#pragma once

#include <string>

#include "platform/lua/Function.h"

namespace engine {
class GameObject;
}  // namespace engine

// Object templates for scripts: preloaded into a cache by content key, instantiated from
// it or through the content system, released by instance and freed by key prefix.
class PrefabCache {
public:
    // "PreloadPrefabs"(key or array of keys): loads the keys not cached yet; waits while
    // a load runs.
    static lua::RawResult PreloadPrefabs(lua::CallContext& context);
    // "InstantiatePrefab"(key, parent transform or nil): a copy of the cached template at
    // once, else the content system's instance, waiting while it loads.
    static lua::RawResult InstantiatePrefab(lua::CallContext& context);
    // Destroys an instance that InstantiatePrefab made; nil and destroyed objects are ignored.
    static void ReleasePrefab(engine::GameObject* instance);
    // Releases the cached templates, and the views' preloaded ones, whose keys start with
    // `prefix`; instances stay.
    static void FreePreloaded(const std::string& prefix);
};
