#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/values/Bounds.h"
#include "platform/engine/values/Rect.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// A rectangle of a texture drawn in the world, placed by its pivot. Shared
// like textures.
class Sprite {
public:
    // `rect` in pixels of the texture; `pivot` as a fraction of the rectangle
    // (0.5, 0.5 is its centre).
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);

    const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const noexcept { return texture_; }
    Rect rect() const noexcept { return rect_; }
    // In pixels from the rectangle's lower left corner.
    Vector2 pivot() const noexcept { return pivot_; }
    float pixelsPerUnit() const noexcept { return pixelsPerUnit_; }
    // The box the sprite covers in its own space, in world units, around its pivot.
    Bounds bounds() const;

private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
