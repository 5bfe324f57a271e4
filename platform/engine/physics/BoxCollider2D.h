#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned rectangle of `size` around the offset (in local space, so the
// object's rotation turns it).
class BoxCollider2D final : public Collider2D {
public:
    std::string_view kindName() const noexcept override { return "BoxCollider2D"; }
    Vector2 size() const noexcept { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

private:
    bool ShapeContains(Vector2 point) const override;
    std::optional<float> ShapeEntry(Vector2 origin, Vector2 direction) const override;

    Vector2 size_{1, 1};
};

}  // namespace engine
