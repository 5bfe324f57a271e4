#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Pool/AssetPoolItemCategory.h"
#include "Framework/Pool/DefaultPoolItemProperties.h"
#include "platform/content/Template.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// One pool: inactive objects of one built-in template, parked last in, first out.
class AssetPoolItem {
public:
    static constexpr const char* kLuaName = "OrvexGames.AssetPoolItem";

    // The shared item without a path, which hands out nothing.
    static const std::shared_ptr<AssetPoolItem> EMPTY_ASSETPOOLITEM;

    // The pool-map fields (docs/resources.md).
    std::string resourcePath;
    AssetPoolItemCategory category = AssetPoolItemCategory::GAME;
    std::string id;
    int preAllocateCount = 0;

    // An empty path gives the shared empty item; an empty id is the part of
    // the path after its last "/".
    static std::shared_ptr<AssetPoolItem> Create(const std::string& resourcePath, const std::string& id,
                                                 AssetPoolItemCategory category, int preAllocate);

    // The template, loaded from the built-in resources on first use; null
    // without a path or a template there.
    std::shared_ptr<const content::Template> prefab();
    void SetPrefab(std::shared_ptr<const content::Template> prefab) { prefab_ = std::move(prefab); }
    int PoolCount() const { return static_cast<int>(pool_.size()); }

    // Makes preAllocateCount objects and parks them, once until DestroyAll.
    void PreAllocate();
    // The object parked last that still exists, its captured values restored,
    // else a new one named like the template; null without a template.
    engine::GameObject* Get();
    // Parks the object, deactivated, under the pool container; once, however often it comes.
    void Recycle(engine::GameObject* item);
    // Destroys the parked objects and drops the template; objects handed out stay.
    void DestroyAll();

    // Gives the object this pool's captured values; nothing before the pool has captured them.
    void SetDefaultProperties(engine::GameObject& item) const;
    // Forgets this pool's captured values; the next object made captures them again.
    void ClearDefaultProperties() { defaults_.reset(); }

private:
    engine::GameObject* Instantiate();
    // The values of the pool's first object, captured once and kept per pool,
    // so that pools whose templates share a name never share them.
    void CaptureDefaults(const engine::GameObject& item);

    std::vector<engine::Handle<engine::GameObject>> pool_;
    std::shared_ptr<const content::Template> prefab_;
    std::optional<DefaultPoolItemProperties> defaults_;
    bool isPreAllocated_ = false;
};

void DescribeLuaType(lua::Class<AssetPoolItem>& type);

}  // namespace OrvexGames
