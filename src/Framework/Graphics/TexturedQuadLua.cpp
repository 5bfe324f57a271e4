/*
 * Opens the quad to Lua scripts and to template data. Both write through the quad's own setters,
 * so a changed value also marks the graphic for rebuilding.
 */
#include <array>
#include <memory>
#include <utility>

#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Graphics/TexturedQuad.h"
#include "platform/lua/Class.h"

#include <nlohmann/json.hpp>

namespace orvex::Framework::Graphics {

void DescribeLuaType(lua::Class<TexturedQuad>& type) {
    OrvexGames::InheritLuaType<engine::MaskableGraphic>(type);
    type.Property(
            "PlaceholderTexture", [](const TexturedQuad& quad) { return quad.PlaceholderTexture(); },
            [](TexturedQuad& quad, std::shared_ptr<engine::Texture> texture) {
                quad.SetPlaceholderTexture(std::move(texture));
            })
        .Property(
            "uvRect", [](const TexturedQuad& quad) { return quad.uvRect(); },
            [](TexturedQuad& quad, engine::Rect rect) { quad.SetUvRect(rect); })
        .Method("SetNativeSize", &TexturedQuad::SetNativeSize);
}

void ReadTemplateFields(TexturedQuad& quad, const nlohmann::json& fields) {
    const auto uv = fields.find("uvRect");
    // A template without the field leaves the quad's uvRect as it was.
    if (uv == fields.end()) return;
    // Throws if the value is not an array, has fewer than four elements or holds a non-number;
    // elements past the fourth are ignored. For example, [0, 0, 0.5, 1] selects half the width at
    // full height.
    const auto values = uv->get<std::array<float, 4>>();
    quad.SetUvRect({values[0], values[1], values[2], values[3]});
}

}  // namespace orvex::Framework::Graphics
