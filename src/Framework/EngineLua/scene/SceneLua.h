/*
 * Declares what the binding sources need to pass scene types to and from Lua. Each type appears
 * three times: as a forward declaration, with its Lua name, and as a DescribeLuaType overload. A
 * new scene type needs all three, and a definition of its overload in a source file.
 */
#pragma once

#include <string>

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's scene wing.

namespace engine {
class Camera;
// A scoped enum declared without a base has int as its underlying type, so its full definition
// must not choose another.
enum class CameraClearFlags;
class Component;
class GameObject;
class MeshFilter;
class Object;
class RectTransform;
class RectTransformUtility;
class Renderer;
enum class SpriteMaskInteraction;
class SpriteRenderer;
class SpriteShapeRenderer;
class Transform;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(Camera)
ENGINE_LUA_TYPE_NAME(Component)
ENGINE_LUA_TYPE_NAME(GameObject)
ENGINE_LUA_TYPE_NAME(MeshFilter)
ENGINE_LUA_TYPE_NAME(Object)
ENGINE_LUA_TYPE_NAME(RectTransform)
ENGINE_LUA_TYPE_NAME(RectTransformUtility)
ENGINE_LUA_TYPE_NAME(Renderer)
ENGINE_LUA_TYPE_NAME(SpriteRenderer)
ENGINE_LUA_TYPE_NAME(SpriteShapeRenderer)
ENGINE_LUA_TYPE_NAME(Transform)
ENGINE_LUA_ENUM_NAME(CameraClearFlags)
ENGINE_LUA_ENUM_NAME(SpriteMaskInteraction)

namespace engine {
// Because these overloads stand in namespace engine, argument-dependent lookup finds them through
// the template argument of lua::Class, even where an enum is wrapped in LuaEnum.
void DescribeLuaType(lua::Class<Camera>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<CameraClearFlags>>& type);
void DescribeLuaType(lua::Class<Component>& type);
void DescribeLuaType(lua::Class<GameObject>& type);
void DescribeLuaType(lua::Class<MeshFilter>& type);
void DescribeLuaType(lua::Class<Object>& type);
void DescribeLuaType(lua::Class<RectTransform>& type);
void DescribeLuaType(lua::Class<RectTransformUtility>& type);
void DescribeLuaType(lua::Class<Renderer>& type);
void DescribeLuaType(lua::Class<SpriteRenderer>& type);
void DescribeLuaType(lua::Class<SpriteShapeRenderer>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<SpriteMaskInteraction>>& type);
void DescribeLuaType(lua::Class<Transform>& type);

// "SetCameraClearFlag": "SolidColor" or "Depth", exactly, for the main camera;
// any other text does nothing (CameraLua.cpp).
void SetCameraClearFlag(const std::string& flag);
}  // namespace engine
