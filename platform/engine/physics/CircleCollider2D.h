/*
 * Defines a collider whose shape is set by a radius alone, in local units; the base class handles
 * offset and transform before calling the two shape tests.
 */
#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A disc of `radius` around the offset.
class CircleCollider2D final : public Collider2D {
public:
    std::string_view kindName() const noexcept override { return "CircleCollider2D"; }
    float radius() const noexcept { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

private:
    bool ShapeContains(Vector2 point) const override;
    std::optional<float> ShapeEntry(Vector2 origin, Vector2 direction) const override;

    float radius_ = 0.5f;
};

}  // namespace engine
