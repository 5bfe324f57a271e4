/*
 * Hands out objects from a stack of parked handles and makes new ones from a template when the
 * stack has nothing usable. PreAllocate and Get both build through Instantiate, and the first
 * object made has its transform values captured, which Get then writes back to each parked object
 * it reuses. Recycle and PreAllocate push onto the stack. DestroyAll empties it and resets the
 * template and the preallocation flag, but the captured values stay until ClearDefaultProperties.
 */
#include "Framework/Pool/AssetPoolItem.h"

#include <algorithm>

#include "Framework/Pool/AssetPool.h"
#include "platform/content/Resources.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"

namespace OrvexGames {

const std::shared_ptr<AssetPoolItem> AssetPoolItem::EMPTY_ASSETPOOLITEM = std::make_shared<AssetPoolItem>();

std::shared_ptr<AssetPoolItem> AssetPoolItem::Create(const std::string& resourcePath, const std::string& id,
                                                     AssetPoolItemCategory category, int preAllocate) {
    if (resourcePath.empty()) return EMPTY_ASSETPOOLITEM;
    auto item = std::make_shared<AssetPoolItem>();
    item->resourcePath = resourcePath;
    // "ui/items/Coin" gives "Coin". Without a slash rfind returns npos, and npos + 1 wraps to 0,
    // so the whole path becomes the id.
    item->id = id.empty() ? resourcePath.substr(resourcePath.rfind('/') + 1) : id;
    item->category = category;
    item->preAllocateCount = preAllocate;
    return item;
}

std::shared_ptr<const content::Template> AssetPoolItem::prefab() {
    // A template given through SetPrefab wins over the path. A null load result is not remembered,
    // so the next call tries again.
    if (!prefab_ && !resourcePath.empty()) prefab_ = content::Resources::LoadTemplate(resourcePath);
    return prefab_;
}

engine::GameObject* AssetPoolItem::Instantiate() {
    const auto made = prefab();
    return made ? made->Instantiate(nullptr) : nullptr;
}

void AssetPoolItem::PreAllocate() {
    if (preAllocateCount == 0 || isPreAllocated_) return;
    for (int i = 0; i < preAllocateCount; ++i) {
        engine::GameObject* item = Instantiate();
        if (item == nullptr) continue;
        item->SetName(item->name() + "(Clone)");
        // Captured before the object moves under the container, as the new parent may change its
        // local values.
        CaptureDefaults(*item);
        item->transform()->SetParent(AssetPool::GetPoolContainerTransform(), true);
        item->SetActive(false);
        pool_.emplace_back(item);
    }
    isPreAllocated_ = true;
}

engine::GameObject* AssetPoolItem::Get() {
    while (!pool_.empty()) {
        engine::GameObject* parked = pool_.back().Get();
        // Popped before the check, so handles of destroyed objects leave the stack and the loop
        // ends.
        pool_.pop_back();
        if (parked == nullptr || parked->isDestroyRequested()) continue;
        // Only transform values are restored: nothing here reactivates the object or takes it out
        // of the container.
        SetDefaultProperties(*parked);
        return parked;
    }
    engine::GameObject* item = Instantiate();
    if (item != nullptr) CaptureDefaults(*item);
    return item;
}

void AssetPoolItem::Recycle(engine::GameObject* item) {
    engine::Transform* container = AssetPool::GetPoolContainerTransform();
    if (item == nullptr || container == nullptr) return;
    // Under an inactive container the object keeps its present parent, but it is still deactivated
    // and parked.
    if (container->gameObject()->activeInHierarchy()) item->transform()->SetParent(container, false);
    item->SetActive(false);
    const engine::Handle<engine::GameObject> handle(item);
    // A second entry for the same object would let two Get calls hand it to two users. The search
    // is linear in the number of parked objects.
    if (std::find(pool_.begin(), pool_.end(), handle) == pool_.end()) pool_.push_back(handle);
}

void AssetPoolItem::DestroyAll() {
    for (const auto& parked : pool_) {
        if (parked) engine::Object::Destroy(parked.Get());
    }
    pool_.clear();
    prefab_.reset();
    isPreAllocated_ = false;
}

void AssetPoolItem::CaptureDefaults(const engine::GameObject& item) {
    // Later objects never overwrite the values, even if they differ from the first.
    if (defaults_) return;
    DefaultPoolItemProperties captured;
    engine::Transform& transform = *item.transform();
    captured.rotation = transform.localRotation();
    captured.scale = transform.localScale();
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
        const engine::Vector2 anchored = rect->anchoredPosition();
        captured.position = {anchored.x, anchored.y, 0};
        captured.anchorMin = {rect->anchorMin().x, rect->anchorMin().y, 0};
        captured.anchorMax = {rect->anchorMax().x, rect->anchorMax().y, 0};
        captured.IsRectTransform = true;
    } else {
        captured.position = transform.localPosition();
    }
    defaults_ = captured;
}

void AssetPoolItem::SetDefaultProperties(engine::GameObject& item) const {
    if (!defaults_) return;
    engine::Transform& transform = *item.transform();
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
    // The anchors are written only when both the captured object and this one are rectangles.
    if (defaults_->IsRectTransform && rect != nullptr) {
        rect->SetAnchoredPosition({defaults_->position.x, defaults_->position.y});
        rect->SetAnchorMin({defaults_->anchorMin.x, defaults_->anchorMin.y});
        rect->SetAnchorMax({defaults_->anchorMax.x, defaults_->anchorMax.y});
        rect->SetLocalRotation(defaults_->rotation);
    } else {
        transform.SetPosition(defaults_->position);
        transform.SetRotation(defaults_->rotation);
    }
    transform.SetLocalScale(defaults_->scale);
}

}  // namespace OrvexGames
