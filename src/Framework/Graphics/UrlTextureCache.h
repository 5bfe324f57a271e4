#pragma once

#include <memory>
#include <string>

#include "Framework/Graphics/MediaLoadHandler.h"
#include "platform/engine/resources/Texture2D.h"

namespace lua {
template <class T>
class Class;
}

namespace orvex::Framework::Graphics {

using TextureLoadHandler = MediaLoadHandler<engine::Texture2D>;

// Images downloaded by URL, shared as textures between the components that show
// them (see UrlMediaCache for the design); scripts reach it as "UrlTextureCache".
class UrlTextureCache {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Graphics.UrlTextureCache";
    static constexpr int MAX_PARALLEL_LOADING = 3;

    static void Init();
    static std::shared_ptr<TextureLoadHandler> GetTexture(std::string url, TextureLoadHandler::Callback callback);
    static bool IsTextureCached(const std::string& url);
    static void ReleaseTexture(const std::shared_ptr<engine::Texture2D>& texture);

    // Publishes the cache under `key` and its request type by its full name.
    static void PublishLua(const char* key);
};

void DescribeLuaType(lua::Class<UrlTextureCache>& type);
void DescribeLuaType(lua::Class<TextureLoadHandler>& type);

}  // namespace orvex::Framework::Graphics

