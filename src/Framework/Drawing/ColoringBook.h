#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Framework/Drawing/BaseDrawing.h"
#include "Framework/Drawing/Brushes/FillTool.h"
#include "Framework/Drawing/Brushes/ScatterBrush.h"
#include "Framework/Drawing/Brushes/SolidBrush.h"
#include "Framework/Drawing/Brushes/SprayBrush.h"
#include "Framework/Drawing/Brushes/TextureBrush.h"
#include "platform/engine/resources/Shader.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/values/Color.h"

namespace lua {
template <class T>
class Class;
}

namespace Game::Drawing {

// The colouring book: a picture of parts under `Drawing`, each part marking
// the stencil with its own number, and five tools (four brushes and a fill)
// whose paint stays inside the part touched at the start of a stroke.
// Enabling it numbers the parts and makes the tools anew.
class ColoringBook : public BaseDrawing {
public:
    static constexpr const char* kLuaName = "Game.Drawing.ColoringBook";
    std::string_view kindName() const noexcept override { return "ColoringBook"; }

    // A part's stencil value is its number shifted left by this.
    static constexpr int MaskShiftLeft = 2;
    // The most parts the 8-bit stencil can number.
    static constexpr int kMaxParts = 255 >> MaskShiftLeft;
    // The child of `Drawing` holding the outlines, drawn over the paint.
    static constexpr std::string_view kOutlineName = "lines";
    static constexpr std::string_view kOutlineLayer = "DrawingOutlines";

    // Set up with the scene.
    engine::Handle<engine::GameObject> Drawing;
    std::shared_ptr<engine::Shader> MaskShader;
    std::shared_ptr<engine::Shader> SolidBrushShader;
    std::shared_ptr<engine::Shader> TextureBrushShader;
    std::shared_ptr<engine::Shader> ScatterTextureBrush;
    std::shared_ptr<engine::Shader> FillShader;
    std::shared_ptr<engine::Texture> CircleTexture;
    std::shared_ptr<engine::Texture> PatternTexture;
    std::shared_ptr<engine::Texture> ScatterTexture;
    std::shared_ptr<engine::Texture> HairbrushTexture;

    // Made by each enable; none before the first.
    std::shared_ptr<Brushes::SolidBrush> SolidBrush;
    std::shared_ptr<Brushes::TextureBrush> TextureBrush;
    std::shared_ptr<Brushes::SprayBrush> SprayBrush;
    std::shared_ptr<Brushes::ScatterBrush> ScatterBrush;
    std::shared_ptr<Brushes::FillTool> FillTool;

    float Radius() const noexcept { return radius_; }

    // These throw std::logic_error before the first enable, when there are no tools.
    void SetColor(engine::Color color);
    // The four brushes' radius; the fill tool's stays. Throws std::invalid_argument
    // for a negative or non-finite radius, changing nothing.
    void SetRadius(float radius);
    void SwitchToSolidBrush(std::optional<engine::Color> color = std::nullopt);
    void SwitchToSprayBrush(std::optional<engine::Color> color = std::nullopt);
    void SwitchToScatterBrush(std::optional<engine::Color> color = std::nullopt);
    void SwitchToFillMode(std::optional<engine::Color> color = std::nullopt);
    // With a texture, the texture brush's new pattern.
    void SwitchToTextureBrush(std::shared_ptr<engine::Texture> texture = nullptr);

    // Publishes the script type under `key` and the component kind for templates.
    static void Publish(const char* key);

protected:
    void OnEnable() override;

private:
    void NumberParts() const;
    void MakeTools();
    void RequireTools() const;
    void SwitchTo(const std::shared_ptr<IBrush>& tool, std::optional<engine::Color> color);

    float radius_ = 0;
};

// Scripts reach the canvas, its tools and their properties.
void DescribeLuaType(lua::Class<ColoringBook>& type);

}  // namespace Game::Drawing
