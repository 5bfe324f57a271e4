#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/resources/Texture.h"
#include "platform/engine/ui/MaskableGraphic.h"
#include "platform/engine/values/Rect.h"

namespace lua {
template <class T>
class Class;
}

namespace orvex::Framework::Graphics {

// A UI graphic that draws one quad of a texture, with a placeholder texture
// until its kind has a texture of its own to show.
class TexturedQuad : public engine::MaskableGraphic {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Graphics.TexturedQuad";

    const std::shared_ptr<engine::Texture>& PlaceholderTexture() const noexcept { return placeholderTexture_; }
    void SetPlaceholderTexture(std::shared_ptr<engine::Texture> texture);
    engine::Rect uvRect() const noexcept { return uvRect_; }
    void SetUvRect(engine::Rect rect);

    // The kind's own texture, else the placeholder, else the material's main
    // texture, else the engine's plain white texture.
    std::shared_ptr<engine::Texture> mainTexture() const override;

    // Sizes the rectangle, and a 2D box collider on the object, to the drawn part of the texture.
    void SetNativeSize();

protected:
    // The texture the kind shows instead of the placeholder, if any.
    virtual std::shared_ptr<engine::Texture> ShownTexture() const = 0;
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

    std::shared_ptr<engine::Texture> placeholderTexture_;

private:
    engine::Rect uvRect_{0, 0, 1, 1};
};

void DescribeLuaType(lua::Class<TexturedQuad>& type);
// What a template gives a quad: "uvRect" as [x, y, width, height].
void ReadTemplateFields(TexturedQuad& quad, const nlohmann::json& fields);

}  // namespace orvex::Framework::Graphics
