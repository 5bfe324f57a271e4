/*
 * Passes an object, or each direct child of one, to AssetPool::Recycle, which ignores objects the
 * pool did not hand out; deeper descendants are not visited.
 */
#include "Framework/Pool/AssetPoolExtensionMethods.h"

#include <vector>

#include "Framework/Pool/AssetPool.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Transform.h"

namespace OrvexGames {

void AssetPoolExtensionMethods::Recycle(engine::GameObject* target) { AssetPool::Recycle(target); }

void AssetPoolExtensionMethods::RecycleChildren(engine::GameObject* item) {
    if (item == nullptr) return;
    // Recycling moves children, so the list is taken first.
    std::vector<engine::Handle<engine::GameObject>> children;
    for (int i = 0; i < item->transform()->childCount(); ++i) {
        children.emplace_back(item->transform()->GetChild(i)->gameObject());
    }
    // Handles are kept instead of pointers, so a child destroyed during an earlier recycling reads
    // as null and is skipped.
    for (const auto& child : children) AssetPool::Recycle(child.Get());
}

void AssetPoolExtensionMethods::RecycleChildren(engine::RectTransform* item) {
    if (item != nullptr) RecycleChildren(item->gameObject());
}

}  // namespace OrvexGames
