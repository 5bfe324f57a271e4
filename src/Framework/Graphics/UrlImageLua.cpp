/*
 * Publishes the URL image to Lua and to templates. The Lua type builds on that of TexturedQuad and
 * adds the Ready callback, the URL setter and the static functions for preloading and defaults.
 */
#include <memory>
#include <utility>

#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/Graphics/UrlImage.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/content/ComponentKinds.h"
#include "platform/lua/Class.h"

#include <nlohmann/json.hpp>

namespace orvex::Framework::Graphics {

void DescribeLuaType(lua::Class<UrlImage>& type) {
    OrvexGames::InheritLuaType<TexturedQuad>(type);
    // Ready holds a single callback, so assigning one replaces the last.
    type.Property(
            "Ready", [](const UrlImage& image) { return image.Ready; },
            [](UrlImage& image, lua::Ref ready) { image.Ready = std::move(ready); })
        .Method("SetImageUrl", &UrlImage::SetImageUrl)
        .Static("Preload", &UrlImage::Preload)
        .Static("SetDefaultPlaceholderTexture", &UrlImage::SetDefaultPlaceholderTexture)
        .Static("SetDefaultPlaceholderMaterial", &UrlImage::SetDefaultPlaceholderMaterial);
}

void UrlImage::Publish(const char* key) {
    OrvexGames::LuaMap::RegisterType<UrlImage>(key);
    content::ComponentKinds::Register<UrlImage>(
        "UrlImage", [](UrlImage& image, const nlohmann::json& fields, const content::TemplateReferences&) {
            // Reads just the fields of the quad; this reader takes neither a URL nor a callback
            // from the template.
            ReadTemplateFields(image, fields);
        });
}

}  // namespace orvex::Framework::Graphics
