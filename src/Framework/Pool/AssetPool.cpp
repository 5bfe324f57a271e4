/*
 * Lends out inactive objects by pool id and takes them back, through static methods over one
 * static manager. Init creates that manager and fills allocationPool from the pool map. Get takes
 * an object from the id's item and notes its instance id in poolIDMap; Recycle looks the object up
 * there to find the item it returns to. The note outlives the recycling and is dropped by a
 * pruning after the object is destroyed.
 */
#include "Framework/Pool/AssetPool.h"

#include <algorithm>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Pool/AssetPoolStatEvent.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/lua/Stack.h"

namespace OrvexGames {

namespace {

std::unique_ptr<AssetPool>& Manager() {
    static std::unique_ptr<AssetPool> manager;
    return manager;
}

// The pool id as the sender, a text as scripts see it; without a Lua state
// there is nobody to tell.
void EmitStat(const char* type, const std::string& poolId) {
    lua_State* L = LuaMap::Lua();
    if (L == nullptr) return;
    lua::Push(L, poolId);
    AssetPoolStatEvent::Emit(type, EventObject(lua::Ref::Pop(L)));
}

}  // namespace

AssetPool* AssetPool::instance() { return Manager().get(); }

void AssetPool::Init() {
    if (IsInitialized) return;
    // LoadMap does nothing without a manager, so the manager comes first.
    Manager() = std::make_unique<AssetPool>();
    engine::GameObject* container = engine::GameObject::Find(kContainerName);
    // A container found inactive is passed over for a new one of the same name.
    if (container == nullptr || !container->activeInHierarchy()) container = engine::GameObject::Create(kContainerName);
    Manager()->poolContainer = container;
    if (const auto map = AssetPoolMap::Load(kMapResource)) LoadMap(*map);
    IsInitialized = true;
}

engine::Transform* AssetPool::GetPoolContainerTransform() {
    AssetPool* pool = instance();
    engine::GameObject* container = pool != nullptr ? pool->poolContainer.Get() : nullptr;
    return container != nullptr ? container->transform() : nullptr;
}

std::map<std::string, std::shared_ptr<AssetPoolItem>>* AssetPool::GetAllocationPool() {
    return instance() != nullptr ? &instance()->allocationPool : nullptr;
}

void AssetPool::LoadMap(const AssetPoolMap& map) {
    if (instance() == nullptr) return;
    for (const auto& item : map.data) {
        if (item) instance()->allocationPool.try_emplace(item->id, item);
    }
}

void AssetPool::PreAllocate(AssetPoolItemCategory category) {
    if (instance() == nullptr) return;
    for (const auto& [id, item] : instance()->allocationPool) {
        if (item->category == category) item->PreAllocate();
    }
}

void AssetPool::ReleaseMemoryAsync(AssetPoolItemCategory category) {
    Timer::Wait(engine::Time::deltaTime() * 2, [category] { ReleaseMemory(category); });
}

void AssetPool::ReleaseMemory(AssetPoolItemCategory category) {
    if (instance() == nullptr) return;
    for (const auto& [id, item] : instance()->allocationPool) {
        if (item->category == category) item->DestroyAll();
    }
}

engine::GameObject* AssetPool::Get(const std::string& id) {
    // Makes Get usable before an explicit Init; once the pools are set up the call returns at
    // once.
    Init();
    AssetPool& pool = *instance();
    const auto found = pool.allocationPool.find(id);
    if (found == pool.allocationPool.end()) {
        engine::Log::Info("No pool definition found for: " + id);
        return nullptr;
    }
    engine::GameObject* item = found->second->Get();
    if (item == nullptr) return nullptr;
    item->SetActive(false);
    // An object recycled and taken again has the same instance id, so its entry is replaced rather
    // than added twice.
    pool.poolIDMap.insert_or_assign(item->GetInstanceID(), HandedOut{item, id});
    pool.PruneDestroyed();
    if (enableStats) EmitStat(AssetPoolStatEvent::READ, id);
    return item;
}

std::optional<std::string> AssetPool::ResolvePoolID(const engine::GameObject* item) {
    if (item == nullptr || instance() == nullptr) return std::nullopt;
    const auto found = instance()->poolIDMap.find(item->GetInstanceID());
    // The handle must still lead to this very object: an entry left by a destroyed one that had
    // the same instance id does not count.
    if (found == instance()->poolIDMap.end() || found->second.object.Get() != item) return std::nullopt;
    return found->second.poolId;
}

void AssetPool::Recycle(engine::GameObject* item) {
    const std::optional<std::string> id = ResolvePoolID(item);
    // Objects that did not come from Get are left as they are.
    if (!id) return;
    const auto found = instance()->allocationPool.find(*id);
    if (found == instance()->allocationPool.end()) {
        engine::Log::Info("NO KEY FOR " + *id);
        return;
    }
    found->second->Recycle(item);
    if (enableStats) EmitStat(AssetPoolStatEvent::RECYCLE, *id);
}

// Each time the map has doubled, so that a Get stays cheap on average.
void AssetPool::PruneDestroyed() {
    if (poolIDMap.size() < pruneAt_) return;
    std::erase_if(poolIDMap, [](const auto& entry) { return !entry.second.object; });
    // The next pruning waits for twice the survivors, but at least 64: with 50 left it comes at
    // 100 entries, with 20 left at 64.
    pruneAt_ = std::max<std::size_t>(64, poolIDMap.size() * 2);
}

}  // namespace OrvexGames
