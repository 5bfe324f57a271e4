#pragma once

#include <optional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// Base of the 2D colliders. A collider's shape lies in the x-y plane of its
// object's local space, centred on `offset`; the object's transform places it in
// the world (its z is ignored). Shapes are given in local units, before the
// transform's scale. Enabled colliders on active objects are what Physics2D finds.
class Collider2D : public Component {
public:
    std::string_view kindName() const noexcept override { return "Collider2D"; }
    // The shape's centre in local space.
    Vector2 offset() const noexcept { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool isTrigger() const noexcept { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // Whether the shape covers the world point; edges count as inside.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Where the world ray from `origin` along `direction` first meets the
    // shape, in units of `direction`'s length (0 when it starts inside);
    // nothing when it never does.
    std::optional<float> RayEntry(Vector2 origin, Vector2 direction) const;

protected:
    Collider2D() = default;
    // The tests of the shape itself, in local space relative to the offset; the
    // entry is asked only for an origin outside the shape.
    virtual bool ShapeContains(Vector2 point) const = 0;
    virtual std::optional<float> ShapeEntry(Vector2 origin, Vector2 direction) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    // A world point in the shape's space.
    Vector2 ToShape(Vector2 worldPoint) const;

    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
