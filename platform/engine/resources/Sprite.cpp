/*
 * Turns the pivot fraction into pixels once, so bounds only has to divide by pixelsPerUnit.
 */
#include "platform/engine/resources/Sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(Vector2::Scale(pivot, rect.size())),
      pixelsPerUnit_(pixelsPerUnit) {}

// A 200 x 100 rectangle with pivot (0, 0) at 100 pixels per unit gets centre (1, 0.5) and size (2,
// 1).
Bounds Sprite::bounds() const {
    const Vector2 center = (rect_.size() * 0.5f - pivot_) / pixelsPerUnit_;
    const Vector2 size = rect_.size() / pixelsPerUnit_;
    return Bounds(Vector3(center), Vector3(size));
}

}  // namespace engine
