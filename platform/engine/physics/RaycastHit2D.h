#pragma once

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// What a 2D ray met: no collider when it met nothing.
struct RaycastHit2D {
    Handle<Collider2D> collider;
    // Where the ray met the collider, in world space.
    Vector2 point;
    // From the ray's origin to the point.
    float distance = 0;

    Transform* transform() const {
        Collider2D* hit = collider.Get();
        return hit != nullptr ? hit->transform() : nullptr;
    }
    explicit operator bool() const { return collider.Get() != nullptr; }
};

}  // namespace engine
