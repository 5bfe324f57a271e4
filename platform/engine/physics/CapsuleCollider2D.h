#pragma once

#include "platform/engine/physics/CapsuleDirection2D.h"
#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A capsule filling the box of `size` around the offset: along `direction`, a
// rectangle whose two ends are half discs with a diameter of the box's other
// side. When the size along `direction` is not the larger one, the capsule is
// the disc of that smaller diameter.
class CapsuleCollider2D final : public Collider2D {
public:
    std::string_view kindName() const noexcept override { return "CapsuleCollider2D"; }
    Vector2 size() const noexcept { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    CapsuleDirection2D direction() const noexcept { return direction_; }
    void SetDirection(CapsuleDirection2D direction) { direction_ = direction; }

private:
    // Two discs and the rectangle between their centres; one disc when both centres meet.
    struct Parts {
        Vector2 endCentre;  // the other is its opposite
        float radius;
    };
    Parts parts() const;
    bool ShapeContains(Vector2 point) const override;
    std::optional<float> ShapeEntry(Vector2 origin, Vector2 direction) const override;

    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
