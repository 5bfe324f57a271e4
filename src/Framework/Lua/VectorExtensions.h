#pragma once

#include <lua.hpp>

#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"

namespace OrvexGames {

// Small operations on vectors that scripts call as methods of vector values.
// Each returns a new vector; the receiver stays as it was.
class VectorExtensions {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
    static Vector2 SetX(Vector2 v, float x) { return {x, v.y}; }
    static Vector2 SetY(Vector2 v, float y) { return {v.x, y}; }

    static Vector3 OffsetX(Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static Vector3 OffsetY(Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static Vector3 OffsetZ(Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static Vector2 OffsetX(Vector2 v, float x) { return {v.x + x, v.y}; }
    static Vector2 OffsetY(Vector2 v, float y) { return {v.x, v.y + y}; }

    static Vector3 ScaleX(Vector3 v, float x) { return {v.x * x, v.y, v.z}; }
    static Vector3 ScaleY(Vector3 v, float y) { return {v.x, v.y * y, v.z}; }
    static Vector3 ScaleZ(Vector3 v, float z) { return {v.x, v.y, v.z * z}; }
    static Vector2 ScaleX(Vector2 v, float x) { return {v.x * x, v.y}; }
    static Vector2 ScaleY(Vector2 v, float y) { return {v.x, v.y * y}; }

    static Vector2 ToVec2(Vector3 v) { return v.xy(); }
    static Vector3 ToVec3(Vector2 v, float z) { return Vector3(v, z); }

    // Adds the operations as methods of the vector types (and of types derived from them).
    static void RegisterExtensions(lua_State* L);
};

}  // namespace OrvexGames
