/*
 * Binds a pool's definition fields, its count and its operations for scripts. The fields are bound
 * straight to the members, so a script works on the pool itself, while Get wraps its object in a
 * handle instead of passing a raw pointer.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Pool/AssetPoolItem.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

// What GetAllocationPool gives scripts: each pool's definition and its count.
void DescribeLuaType(lua::Class<AssetPoolItem>& type) {
    // PoolCount has a getter only and is computed from the stack at each read.
    type.Property("resourcePath", &AssetPoolItem::resourcePath)
        .Property("category", &AssetPoolItem::category)
        .Property("id", &AssetPoolItem::id)
        .Property("preAllocateCount", &AssetPoolItem::preAllocateCount)
        .Property("PoolCount", [](const AssetPoolItem& item) { return item.PoolCount(); })
        .Method("PreAllocate", &AssetPoolItem::PreAllocate)
        .Method("Get", [](AssetPoolItem& item) { return engine::Handle<engine::GameObject>(item.Get()); })
        .Method("Recycle", [](AssetPoolItem& item, engine::GameObject* object) { item.Recycle(object); })
        .Method("DestroyAll", &AssetPoolItem::DestroyAll);
}

}  // namespace OrvexGames
