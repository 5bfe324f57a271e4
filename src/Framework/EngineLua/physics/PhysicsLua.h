/*
 * Declares how the 2D physics types appear in Lua, so that other bindings can pass them as
 * arguments and results.
 */
#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's physics wing.

namespace engine {
// Forward declarations suffice here, which keeps the engine's physics headers out of files that
// include this one.
class BoxCollider2D;
class CapsuleCollider2D;
class CircleCollider2D;
class Collider2D;
class Physics2D;
class PolygonCollider2D;
struct RaycastHit2D;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(BoxCollider2D)
ENGINE_LUA_TYPE_NAME(CapsuleCollider2D)
ENGINE_LUA_TYPE_NAME(CircleCollider2D)
ENGINE_LUA_TYPE_NAME(Collider2D)
ENGINE_LUA_TYPE_NAME(Physics2D)
ENGINE_LUA_TYPE_NAME(PolygonCollider2D)
ENGINE_LUA_TYPE_NAME(RaycastHit2D)

namespace engine {
// The overload is chosen by the class type in the parameter.
void DescribeLuaType(lua::Class<BoxCollider2D>& type);
void DescribeLuaType(lua::Class<CapsuleCollider2D>& type);
void DescribeLuaType(lua::Class<CircleCollider2D>& type);
void DescribeLuaType(lua::Class<Collider2D>& type);
void DescribeLuaType(lua::Class<Physics2D>& type);
void DescribeLuaType(lua::Class<PolygonCollider2D>& type);
void DescribeLuaType(lua::Class<RaycastHit2D>& type);
}  // namespace engine
