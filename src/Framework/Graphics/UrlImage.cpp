/*
 * Binds an image to a URL and swaps its placeholder for the downloaded texture. SetImageUrl drops
 * the earlier binding and asks UrlTextureCache, whose callback leads to Arrive, which stores the
 * texture and calls Ready. The image owes the cache one reference while texture_ is set, and Free
 * gives it back.
 */
#include "Framework/Graphics/UrlImage.h"

#include <utility>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/Handle.h"

namespace orvex::Framework::Graphics {

namespace {
std::shared_ptr<engine::Texture> defaultPlaceholderTexture;
std::shared_ptr<engine::Material> defaultPlaceholderMaterial;
}  // namespace

void UrlImage::SetImageUrl(const std::string& url) {
    if (url == url_ && texture_) {
        CallReady(url);
        return;
    }
    // Must come before the request: a cached texture arrives inside GetTexture, and freeing later
    // would drop it.
    Free();
    url_ = url;
    SetMaterialDirty();
    const engine::Handle<UrlImage> self(this);
    // Ready may run inside this call and set another URL; the url_ test below then keeps this
    // finished request from replacing the newer handler_.
    auto handler = UrlTextureCache::GetTexture(url, [self, url](std::shared_ptr<engine::Texture2D> texture) {
        if (UrlImage* image = self.Get()) image->Arrive(std::move(texture), url);
    });
    // A cached texture has arrived already, and its request is over.
    if (!texture_ && url_ == url) handler_ = std::move(handler);
}

void UrlImage::Free() {
    if (texture_) {
        UrlTextureCache::ReleaseTexture(texture_);
        texture_.reset();
        SetMaterialDirty();
    }
    // Keeps a late download for the old URL from reaching Arrive.
    if (handler_) handler_->Cancel();
    handler_.reset();
}

void UrlImage::Arrive(std::shared_ptr<engine::Texture2D> texture, const std::string& url) {
    texture_ = std::move(texture);
    SetMaterial(imageMaterial_);
    handler_.reset();
    SetMaterialDirty();
    CallReady(url);
}

void UrlImage::CallReady(const std::string& url) {
    if (Ready) OrvexGames::LuaMap::Call(Ready, this, url);
}

void UrlImage::Preload(const std::string& url) {
    if (UrlTextureCache::IsTextureCached(url)) return;
    // The cache counts a reference for this callback, which gives it straight back, so the texture
    // stays cached with a count of 0.
    UrlTextureCache::GetTexture(url, [](const std::shared_ptr<engine::Texture2D>& texture) {
        UrlTextureCache::ReleaseTexture(texture);
    });
}

void UrlImage::SetDefaultPlaceholderTexture(std::shared_ptr<engine::Texture> texture) {
    // Images take the default in OnEnable, so a change does not reach one that already has a
    // placeholder.
    if (engine::Application::isPlaying()) defaultPlaceholderTexture = std::move(texture);
}

void UrlImage::SetDefaultPlaceholderMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::Application::isPlaying()) defaultPlaceholderMaterial = std::move(material);
}

void UrlImage::OnEnable() {
    if (engine::Application::isPlaying()) {
        // OnDisable puts this material back; otherwise the next enable would record the
        // placeholder material as the image's own.
        imageMaterial_ = material();
        if (!placeholderMaterial) placeholderMaterial = defaultPlaceholderMaterial;
        if (!placeholderTexture_) placeholderTexture_ = defaultPlaceholderTexture;
        SetMaterial(texture_ ? imageMaterial_ : placeholderMaterial);
    }
    TexturedQuad::OnEnable();
}

void UrlImage::OnDisable() {
    if (engine::Application::isPlaying()) SetMaterial(imageMaterial_);
    TexturedQuad::OnDisable();
}

}  // namespace orvex::Framework::Graphics
