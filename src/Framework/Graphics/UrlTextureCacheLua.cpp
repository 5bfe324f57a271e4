/*
 * Describes the URL texture cache and its request handle to Lua, the cache as static functions and
 * a request as two properties with a Cancel method, and registers both types with LuaMap.
 */
#include "Framework/Graphics/UrlTextureCache.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/lua/Class.h"

// The handle type is an alias of a class template instance, so its name comes from this
// specialization, which must stand before any use that would instantiate the primary template.
template <>
struct OrvexGames::LuaTypeName<orvex::Framework::Graphics::TextureLoadHandler> {
    static constexpr const char* value = "orvex.Framework.Graphics.TextureLoadHandler";
};

namespace orvex::Framework::Graphics {

// No script function converts into the texture callback, so scripts pass none and
// use IsTextureCached and ReleaseTexture.
void DescribeLuaType(lua::Class<UrlTextureCache>& type) {
    type.Static("Init", &UrlTextureCache::Init)
        .Static("GetTexture", &UrlTextureCache::GetTexture)
        .Static("IsTextureCached", &UrlTextureCache::IsTextureCached)
        .Static("ReleaseTexture", &UrlTextureCache::ReleaseTexture);
}

void DescribeLuaType(lua::Class<TextureLoadHandler>& type) {
    // Both properties have a getter and no setter.
    type.Property("Url", [](const TextureLoadHandler& handler) { return handler.Url(); })
        .Property("IsCanceled", [](const TextureLoadHandler& handler) { return handler.IsCanceled(); })
        .Method("Cancel", [](TextureLoadHandler& handler) { handler.Cancel(); });
}

void UrlTextureCache::PublishLua(const char* key) {
    OrvexGames::LuaMap::RegisterType<TextureLoadHandler>();
    OrvexGames::LuaMap::RegisterType<UrlTextureCache>(key);
}

}  // namespace orvex::Framework::Graphics
