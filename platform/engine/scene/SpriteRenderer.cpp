/*
 * Finds the world box of a sprite by transforming its four corners and keeping the least and
 * greatest coordinates, which holds under rotation and negative scale.
 */
#include "platform/engine/scene/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/scene/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return Bounds(transform()->position(), Vector3::zero());
    const Bounds local = sprite_->bounds();
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Vector3 least = transform()->TransformPoint(lo);
    // Both limits start at a real corner, so the box isn't stretched to the origin.
    Vector3 most = least;
    for (const Vector3 corner : {Vector3(hi.x, lo.y), Vector3(lo.x, hi.y), Vector3(hi.x, hi.y)}) {
        const Vector3 world = transform()->TransformPoint(corner);
        least = {std::min(least.x, world.x), std::min(least.y, world.y), std::min(least.z, world.z)};
        most = {std::max(most.x, world.x), std::max(most.y, world.y), std::max(most.z, world.z)};
    }
    return Bounds((least + most) * 0.5f, most - least);
}

}  // namespace engine
