/*
 * Sets up a picture for colouring and keeps its tools in step. Enabling the canvas gives each part
 * a material with its own stencil number, builds the five tools and selects the solid brush.
 * Colour and radius are pushed to the tools together, so a switch of tool keeps both. The setters
 * and switches throw until the tools exist.
 */
#include "Framework/Drawing/ColoringBook.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/frame/Log.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/scene/LayerMask.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"

namespace Game::Drawing {

// The tools have to be made before the colour, brush and radius are set. Each enabling builds new
// ones, so earlier colour, radius and pattern choices are lost, and pointers to the old tools no
// longer reach the ones in use.
void ColoringBook::OnEnable() {
    BaseDrawing::OnEnable();
    NumberParts();
    MakeTools();
    SetColor(engine::Color(0.7f, 0.2f, 0.2f, 1));
    SetCurrentBrush(SolidBrush);
    SetRadius(50);
}

void ColoringBook::NumberParts() const {
    const engine::GameObject* picture = Drawing.Get();
    if (picture == nullptr) return;
    const engine::Transform* root = picture->transform();
    const int outlineLayer = engine::LayerMask::NameToLayer(kOutlineLayer);
    // Numbers start at 1 because 0 stands for outside every part. The children lines, A, B give A
    // 1 and B 2, the same as their child indexes, which is what a touch looks up.
    int number = 0;
    for (int index = 0; index < root->childCount(); ++index) {
        engine::GameObject* child = root->GetChild(index)->gameObject();
        if (child->name() == kOutlineName) {
            if (index != 0) {
                engine::Log::Warning("Drawing: \"lines\" is not the first child of '" + picture->name() +
                                     "', so touches on the parts before it find the wrong part");
            }
            // A negative layer means the name was not found, and the outline then stays on its own
            // layer.
            if (outlineLayer >= 0) child->SetLayer(outlineLayer);
            continue;
        }
        // Returning here leaves the remaining children with the materials they already had.
        if (++number > kMaxParts) {
            engine::Log::Warning("Drawing: '" + picture->name() + "' has more than " + std::to_string(kMaxParts) +
                                 " parts; '" + child->name() + "' and the parts after it get no stencil number");
            return;
        }
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        if (renderer == nullptr) throw std::runtime_error("The picture part '" + child->name() + "' has no SpriteRenderer");
        // Each part needs a material of its own, since the stencil number is stored in it.
        auto mask = std::make_shared<engine::Material>(MaskShader);
        mask->SetFloat("_StencilMask", static_cast<float>(number << MaskShiftLeft));
        renderer->SetSharedMaterial(std::move(mask));
    }
}

// Spray and scatter share one shader and differ in their shape texture; solid and texture brushes
// share the circle but not the shader.
void ColoringBook::MakeTools() {
    SolidBrush = std::make_shared<Brushes::SolidBrush>(CircleTexture, SolidBrushShader);
    TextureBrush = std::make_shared<Brushes::TextureBrush>(CircleTexture, PatternTexture, TextureBrushShader);
    SprayBrush = std::make_shared<Brushes::SprayBrush>(HairbrushTexture, ScatterTextureBrush);
    ScatterBrush = std::make_shared<Brushes::ScatterBrush>(ScatterTexture, ScatterTextureBrush);
    FillTool = std::make_shared<Brushes::FillTool>(FillShader);
}

void ColoringBook::RequireTools() const {
    if (!SolidBrush) throw std::logic_error("Drawing: the tools are made when the canvas is first enabled");
}

void ColoringBook::SetColor(engine::Color color) {
    RequireTools();
    SolidBrush->SetColor(color);
    TextureBrush->SetColor(color);
    SprayBrush->SetColor(color);
    ScatterBrush->SetColor(color);
    FillTool->SetColor(color);
}

// The fill tool is left out, as it takes its size from the part's bounds.
void ColoringBook::SetRadius(float radius) {
    RequireTools();
    SolidBrush->SetRadius(radius);  // the first refuses a bad radius before anything changes
    radius_ = radius;
    TextureBrush->SetRadius(radius);
    SprayBrush->SetRadius(radius);
    ScatterBrush->SetRadius(radius);
}

// Without a colour the tools keep the one they have; a given colour goes to all of them, not just
// to the chosen tool.
void ColoringBook::SwitchTo(const std::shared_ptr<IBrush>& tool, std::optional<engine::Color> color) {
    RequireTools();
    if (color) SetColor(*color);
    SetCurrentBrush(tool);
}

void ColoringBook::SwitchToSolidBrush(std::optional<engine::Color> color) { SwitchTo(SolidBrush, color); }
void ColoringBook::SwitchToSprayBrush(std::optional<engine::Color> color) { SwitchTo(SprayBrush, color); }
void ColoringBook::SwitchToScatterBrush(std::optional<engine::Color> color) { SwitchTo(ScatterBrush, color); }
void ColoringBook::SwitchToFillMode(std::optional<engine::Color> color) { SwitchTo(FillTool, color); }

void ColoringBook::SwitchToTextureBrush(std::shared_ptr<engine::Texture> texture) {
    RequireTools();
    // A null texture keeps the current pattern.
    if (texture) TextureBrush->SetFillTexture(std::move(texture));
    SetCurrentBrush(TextureBrush);
}

}  // namespace Game::Drawing
