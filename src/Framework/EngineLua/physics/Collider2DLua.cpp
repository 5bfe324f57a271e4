/*
 * Describes the 2D colliders to Lua as a small family. Collider2D builds on Component and holds
 * what the shapes share; each shape builds on Collider2D and adds only its own measurements. Reads
 * and writes go through the engine's getters and setters, so a change from a script takes the same
 * way as one from native code.
 */
#include <utility>

#include "Framework/EngineLua/physics/PhysicsLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"

namespace engine {

// Members added here reach all four shapes below, so anything that fits a single shape belongs in
// that shape's own overload.
void DescribeLuaType(lua::Class<Collider2D>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    type.Property(
            "offset", [](const Collider2D& c) { return c.offset(); },
            [](Collider2D& c, Vector2 offset) { c.SetOffset(offset); })
        .Property(
            "isTrigger", [](const Collider2D& c) { return c.isTrigger(); },
            [](Collider2D& c, bool trigger) { c.SetIsTrigger(trigger); })
        .Method("OverlapPoint", &Collider2D::OverlapPoint);
}

void DescribeLuaType(lua::Class<BoxCollider2D>& type) {
    OrvexGames::InheritLuaType<Collider2D>(type);
    type.Property(
        "size", [](const BoxCollider2D& c) { return c.size(); },
        [](BoxCollider2D& c, Vector2 size) { c.SetSize(size); });
}

void DescribeLuaType(lua::Class<CircleCollider2D>& type) {
    OrvexGames::InheritLuaType<Collider2D>(type);
    type.Property(
        "radius", [](const CircleCollider2D& c) { return c.radius(); },
        [](CircleCollider2D& c, float radius) { c.SetRadius(radius); });
}

// The size is a Vector2, as for the box, not a radius and a height.
void DescribeLuaType(lua::Class<CapsuleCollider2D>& type) {
    OrvexGames::InheritLuaType<Collider2D>(type);
    type.Property(
        "size", [](const CapsuleCollider2D& c) { return c.size(); },
        [](CapsuleCollider2D& c, Vector2 size) { c.SetSize(size); });
}

void DescribeLuaType(lua::Class<PolygonCollider2D>& type) {
    OrvexGames::InheritLuaType<Collider2D>(type);
    // The list of points is taken by value and moved on, which spares a second copy of a long
    // outline. GetPath and SetPath reach single paths, and pathCount can be written as well as
    // read.
    type.Property(
            "points", [](const PolygonCollider2D& c) { return c.points(); },
            [](PolygonCollider2D& c, PolygonCollider2D::Path points) { c.SetPoints(std::move(points)); })
        .Property(
            "pathCount", [](const PolygonCollider2D& c) { return c.pathCount(); },
            [](PolygonCollider2D& c, int count) { c.SetPathCount(count); })
        .Method("GetPath", &PolygonCollider2D::GetPath)
        .Method("SetPath", &PolygonCollider2D::SetPath);
}

}  // namespace engine
