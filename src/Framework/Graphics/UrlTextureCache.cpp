/*
 * Sets up the shared URL media cache for textures and forwards the public functions to it. Init
 * must run first, as the other functions throw std::logic_error until it has.
 */
#include "Framework/Graphics/UrlTextureCache.h"

#include <utility>

#include "Framework/Graphics/UrlMediaCache.h"

namespace orvex::Framework::Graphics {

namespace {
struct TextureMedia {
    using Media = engine::Texture2D;
    using Face = UrlTextureCache;
    static constexpr const char* kName = "UrlTextureCache";
    static constexpr const char* kReleaseName = "ReleaseTexture";
    static constexpr auto kDownload = &http::MediaDownloader::GetTexture;

    static std::int64_t SizeOf(const Media& texture) {
        // Counts four bytes a pixel for the top level alone: 1024 x 512 gives 2,097,152 bytes. The
        // cast comes first so that the product is computed in 64 bits.
        return static_cast<std::int64_t>(texture.width()) * texture.height() * 4;
    }
    // The engine keeps the mip levels down to a single pixel.
    static void Prepare(Media& texture) { texture.SetRequestedMipmapLevel(texture.mipmapCount() - 1); }
};
using Cache = UrlMediaCache<TextureMedia>;
}  // namespace

void UrlTextureCache::Init() { Cache::Init(); }

std::shared_ptr<TextureLoadHandler> UrlTextureCache::GetTexture(std::string url,
                                                                TextureLoadHandler::Callback callback) {
    return Cache::Get(std::move(url), std::move(callback));
}

bool UrlTextureCache::IsTextureCached(const std::string& url) { return Cache::IsCached(url); }

// Each delivery to a callback adds one reference, so it needs one release.
void UrlTextureCache::ReleaseTexture(const std::shared_ptr<engine::Texture2D>& texture) { Cache::Release(texture); }

}  // namespace orvex::Framework::Graphics
