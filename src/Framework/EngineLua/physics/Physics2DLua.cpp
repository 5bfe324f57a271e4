/*
 * Gives scripts point and ray queries against the 2D physics world, and the record that describes
 * a ray's hit.
 */
#include <limits>

#include "Framework/EngineLua/physics/PhysicsLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/physics/Physics2D.h"

namespace engine {

void DescribeLuaType(lua::Class<Physics2D>& type) {
    // A ray cast without its last argument gets infinity there, so it has no length limit.
    type.Static("OverlapPoint", &Physics2D::OverlapPoint)
        .Static("OverlapPointAll", &Physics2D::OverlapPointAll)
        .Static("Raycast", &Physics2D::Raycast, lua::Defaults{std::numeric_limits<float>::infinity()});
}

// What a ray met; `collider` and `transform` are nil when it met nothing.
void DescribeLuaType(lua::Class<RaycastHit2D>& type) {
    // The hit holds its collider through a handle; Get unwraps it to the plain pointer that Lua
    // receives.
    type.Property("collider", [](const RaycastHit2D& hit) { return hit.collider.Get(); })
        .Property("transform", [](const RaycastHit2D& hit) { return hit.transform(); })
        .Property("point", [](const RaycastHit2D& hit) { return hit.point; })
        .Property("distance", [](const RaycastHit2D& hit) { return hit.distance; });
}

}  // namespace engine
