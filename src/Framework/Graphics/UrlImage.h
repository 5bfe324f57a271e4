#pragma once

#include <memory>
#include <string>

#include "Framework/Graphics/TexturedQuad.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/lua/Ref.h"

namespace orvex::Framework::Graphics {

// A UI image whose texture comes by URL from the texture cache; its placeholder
// shows until the texture arrives, and `Ready` hears of each arrival.
class UrlImage final : public TexturedQuad {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Graphics.UrlImage";

    std::string_view kindName() const noexcept override { return "UrlImage"; }

    // Called through LuaMap::Call with (this, url) whenever the bound image is there.
    lua::Ref Ready;
    // The graphic's material while it holds no texture.
    std::shared_ptr<engine::Material> placeholderMaterial;

    void SetImageUrl(const std::string& url);
    // Downloads a URL the cache does not hold, leaving it there unreferenced.
    static void Preload(const std::string& url);
    static void SetDefaultPlaceholderTexture(std::shared_ptr<engine::Texture> texture);
    static void SetDefaultPlaceholderMaterial(std::shared_ptr<engine::Material> material);

    const std::string& url() const noexcept { return url_; }
    const std::shared_ptr<engine::Texture2D>& texture() const noexcept { return texture_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Free(); }

    // The Lua type as the global `key`, and the component as a kind of templates.
    static void Publish(const char* key);

protected:
    std::shared_ptr<engine::Texture> ShownTexture() const override { return texture_; }

private:
    void Free();
    void Arrive(std::shared_ptr<engine::Texture2D> texture, const std::string& url);
    void CallReady(const std::string& url);

    std::string url_;
    std::shared_ptr<engine::Texture2D> texture_;
    std::shared_ptr<TextureLoadHandler> handler_;
    std::shared_ptr<engine::Material> imageMaterial_;
};

void DescribeLuaType(lua::Class<UrlImage>& type);

}  // namespace orvex::Framework::Graphics
