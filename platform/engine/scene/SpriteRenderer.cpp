#include "platform/engine/scene/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/scene/Transform.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (!sprite_) return Vector2::zero();
    const Vector3 extent = sprite_->bounds().size();
    return {extent.x, extent.y};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return Bounds(transform()->position(), Vector3());
    const Bounds local = sprite_->bounds();
    Vector3 low = transform()->TransformPoint(local.min());
    Vector3 high = low;
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point = transform()->TransformPoint({corner & 1 ? local.max().x : local.min().x,
                                                           corner & 2 ? local.max().y : local.min().y,
                                                           corner & 4 ? local.max().z : local.min().z});
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    return Bounds((low + high) * 0.5f, high - low);
}

}  // namespace engine
