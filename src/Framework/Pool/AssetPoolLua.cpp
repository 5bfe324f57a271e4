/*
 * Registers the pool types for scripts and describes the static calls of AssetPool. Most calls are
 * bound directly; those that return scene objects go through lambdas that wrap the pointer in a
 * handle.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Pool/AssetPool.h"
#include "Framework/Pool/AssetPoolLua.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

void AssetPoolLua::Publish(const char* key) {
    // GetAllocationPool returns values of this type, so it is registered along with the pools,
    // without a key of its own.
    LuaMap::RegisterType<AssetPoolItem>();
    LuaMap::RegisterType<AssetPool>(key);
}

// Scripts use the pools as the static type "AssetPool"; categories are the
// numbers of AssetPoolItemCategory (UI 0, GAME 1, BOOT 2).
void DescribeLuaType(lua::Class<AssetPool>& type) {
    type.Static("Init", &AssetPool::Init)
        .Static("GetPoolContainerTransform",
                [] { return engine::Handle<engine::Transform>(AssetPool::GetPoolContainerTransform()); })
        .Static("GetAllocationPool",
                []() -> std::optional<std::map<std::string, std::shared_ptr<AssetPoolItem>>> {
                    // Null pools become an empty optional. Otherwise the map is copied but its
                    // items are shared: adding an entry to the copy leaves the pools unchanged,
                    // while changing an item's preAllocateCount changes the real pool.
                    const auto* pools = AssetPool::GetAllocationPool();
                    if (pools == nullptr) return std::nullopt;
                    return *pools;
                })
        .Static("PreAllocate", &AssetPool::PreAllocate)
        .Static("ReleaseMemoryAsync", &AssetPool::ReleaseMemoryAsync)
        .Static("ReleaseMemory", &AssetPool::ReleaseMemory)
        .Static("Get", [](const std::string& id) { return engine::Handle<engine::GameObject>(AssetPool::Get(id)); })
        .Static("ResolvePoolID", [](engine::GameObject* item) { return AssetPool::ResolvePoolID(item); })
        .Static("Recycle", [](engine::GameObject* item) { AssetPool::Recycle(item); })
        .StaticProperty("IsInitialized", [] { return AssetPool::IsInitialized; })
        .StaticProperty(
            "enableStats", [] { return AssetPool::enableStats; },
            [](bool enabled) { AssetPool::enableStats = enabled; });
}

}  // namespace OrvexGames
