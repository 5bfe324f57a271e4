/*
 * Exposes the video component to Lua with what TexturedQuad describes plus a callback and a URL
 * setter, and registers it as a component kind whose fields templates fill from JSON.
 */
#include <utility>

#include "Framework/EngineLua/EngineLua.h"
#include "Framework/Graphics/UrlVideo.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/content/ComponentKinds.h"
#include "platform/lua/Class.h"

namespace orvex::Framework::Graphics {

void DescribeLuaType(lua::Class<UrlVideo>& type) {
    OrvexGames::InheritLuaType<TexturedQuad>(type);
    // Assigning VideoLoaded replaces the earlier callback, so a component holds one at a time.
    type.Property(
            "VideoLoaded", [](const UrlVideo& video) { return video.VideoLoaded; },
            [](UrlVideo& video, lua::Ref loaded) { video.VideoLoaded = std::move(loaded); })
        .Method("SetVideoUrl", &UrlVideo::SetVideoUrl);
}

void UrlVideo::Publish(const char* key) {
    OrvexGames::LuaMap::RegisterType<UrlVideo>(key);
    content::ComponentKinds::Register<UrlVideo>(
        "UrlVideo", [](UrlVideo& video, const nlohmann::json& fields, const content::TemplateReferences&) {
            ReadTemplateFields(video, fields);
        });
}

}  // namespace orvex::Framework::Graphics
