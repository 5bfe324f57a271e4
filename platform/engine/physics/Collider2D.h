#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// Base of the 2D colliders. A collider's shape lies in the x-y plane of its
// object's local space, centred on `offset`; the object's transform places it in
// the world (its z is ignored). Shapes are given in local units, before the
// transform's scale.
class Collider2D : public Component {
public:
    std::string_view kindName() const noexcept override { return "Collider2D"; }
    // The shape's centre in local space.
    Vector2 offset() const noexcept { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool isTrigger() const noexcept { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

protected:
    Collider2D() = default;

private:
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
