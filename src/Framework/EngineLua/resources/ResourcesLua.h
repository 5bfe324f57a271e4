/*
 * Declares how the engine's asset types appear in Lua, so that bindings elsewhere can take and
 * return them.
 */
#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's resources wing.

namespace engine {
// Names alone are enough for the declarations below; the full types are needed only where the
// members are bound.
class FontAsset;
class Material;
class RenderTexture;
class Shader;
class Sprite;
class Texture;
class Texture2D;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(FontAsset)
ENGINE_LUA_TYPE_NAME(Material)
ENGINE_LUA_TYPE_NAME(RenderTexture)
ENGINE_LUA_TYPE_NAME(Shader)
ENGINE_LUA_TYPE_NAME(Sprite)
ENGINE_LUA_TYPE_NAME(Texture)
ENGINE_LUA_TYPE_NAME(Texture2D)

namespace engine {
// A new asset type needs all three entries in this header: the forward declaration, the type name
// and this overload.
void DescribeLuaType(lua::Class<FontAsset>& type);
void DescribeLuaType(lua::Class<Material>& type);
void DescribeLuaType(lua::Class<RenderTexture>& type);
void DescribeLuaType(lua::Class<Shader>& type);
void DescribeLuaType(lua::Class<Sprite>& type);
void DescribeLuaType(lua::Class<Texture>& type);
void DescribeLuaType(lua::Class<Texture2D>& type);
}  // namespace engine
