#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Framework/Events/IGameEvent.h"
#include "Framework/Pool/AssetPoolItem.h"
#include "Framework/Pool/AssetPoolMap.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Transform.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// Pools of inactive objects of built-in templates, defined by the pool map
// "Data/AssetPoolMap": scripts take an object instead of instantiating one and
// give it back instead of destroying it. Main thread only.
class AssetPool : public IGameEvent {
public:
    static constexpr const char* kLuaName = "OrvexGames.AssetPool";
    static constexpr const char* kMapResource = "Data/AssetPoolMap";
    static constexpr const char* kContainerName = "AssetPool";

    static inline bool IsInitialized = false;
    // When set, every Get and Recycle emits an AssetPoolStatEvent.
    static inline bool enableStats = false;

    engine::Handle<engine::GameObject> poolContainer;
    std::map<std::string, std::shared_ptr<AssetPoolItem>> allocationPool;
    // The pool id of each object handed out, by instance id; entries of
    // destroyed objects are pruned as the map grows.
    struct HandedOut {
        engine::Handle<engine::GameObject> object;
        std::string poolId;
    };
    std::unordered_map<int, HandedOut> poolIDMap;

    static void Init();
    // Null before Init or when the container is gone.
    static engine::Transform* GetPoolContainerTransform();
    // Null before Init; code may change the pools it holds.
    static std::map<std::string, std::shared_ptr<AssetPoolItem>>* GetAllocationPool();
    // An id already defined keeps its first definition.
    static void LoadMap(const AssetPoolMap& map);
    static void PreAllocate(AssetPoolItemCategory category);
    // The release two frames' time from now, in a timer task.
    static void ReleaseMemoryAsync(AssetPoolItemCategory category);
    static void ReleaseMemory(AssetPoolItemCategory category);
    // An inactive object of the pool, or null (logged for an unknown id).
    static engine::GameObject* Get(const std::string& id);
    static std::optional<std::string> ResolvePoolID(const engine::GameObject* item);
    static void Recycle(engine::GameObject* item);

    // The one manager; null before Init.
    static AssetPool* instance();

private:
    void PruneDestroyed();

    std::size_t pruneAt_ = 64;
};

void DescribeLuaType(lua::Class<AssetPool>& type);

}  // namespace OrvexGames
