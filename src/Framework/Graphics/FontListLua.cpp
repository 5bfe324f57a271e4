/*
 * Exposes the font list to Lua and lets templates fill it. Publish registers both the Lua type and
 * the template kind, whose reader appends one new font asset for each listed name.
 */
#include <memory>
#include <string>

#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Graphics/FontList.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/content/ComponentKinds.h"
#include "platform/lua/Class.h"

#include <nlohmann/json.hpp>

namespace orvex::Framework::Graphics {

void DescribeLuaType(lua::Class<FontList>& type) {
    OrvexGames::InheritLuaType<engine::Component>(type);
    // Fonts has no setter here, so a script cannot assign a new list through it.
    type.Property("Fonts", [](const FontList& list) { return list.Fonts; }).Method("Get", &FontList::Get);
}

// A template names the fonts as "Fonts": ["<font name>", ...].
void FontList::Publish(const char* key) {
    OrvexGames::LuaMap::RegisterType<FontList>(key);
    content::ComponentKinds::Register<FontList>(
        "FontList", [](FontList& list, const nlohmann::json& fields, const content::TemplateReferences&) {
            const auto fonts = fields.find("Fonts");
            if (fonts == fields.end()) return;
            // A name that is not a string throws, and the fonts added before it stay.
            for (const auto& name : *fonts) list.Fonts.push_back(std::make_shared<engine::FontAsset>(name.get<std::string>()));
        });
}

}  // namespace orvex::Framework::Graphics
