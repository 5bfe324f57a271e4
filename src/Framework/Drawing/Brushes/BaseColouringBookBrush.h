#pragma once

#include <memory>

#include "Framework/Drawing/ColorProp.h"
#include "Framework/Drawing/DynamicMesh.h"
#include "Framework/Drawing/IBrush.h"
#include "Framework/Drawing/IBrushMouseEvents.h"
#include "Framework/Drawing/IntProp.h"
#include "Framework/Drawing/TextureProp.h"
#include "platform/engine/resources/Shader.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/values/Color.h"
#include "platform/engine/values/Vector2.h"

namespace Game::Drawing {
class ColoringBook;
}

namespace Game::Drawing::Brushes {

// What the colouring book's tools share: live shader properties (shape,
// colour, stencil, visibility) and, at each press, the stencil of the picture
// part touched, so that the whole stroke stays inside that part.
class BaseColouringBookBrush : public IBrush, public IBrushMouseEvents {
public:
    static constexpr const char* kLuaName = "Game.Drawing.Brushes.BaseColouringBookBrush";

    const std::shared_ptr<TextureProp> MainTextureProp;
    const std::shared_ptr<Drawing::ColorProp> ColorProp;
    const std::shared_ptr<IntProp> StencilProp;
    const std::shared_ptr<IntProp> VisibleProp;

    // Throws std::invalid_argument unless the canvas is a ColoringBook.
    void SetCanvas(DynamicMesh* canvas) override;
    void MouseDown(engine::Vector2 pt) override;
    void MouseDrag(engine::Vector2) override {}
    void MouseUp(engine::Vector2) override {}

    const std::shared_ptr<engine::Texture>& MainTexture() const noexcept { return MainTextureProp->Value(); }
    void SetMainTexture(std::shared_ptr<engine::Texture> texture) { MainTextureProp->SetValue(std::move(texture)); }
    engine::Color Color() const noexcept { return ColorProp->Value(); }
    void SetColor(engine::Color color) { ColorProp->SetValue(color); }
    int StencilMask() const noexcept { return StencilProp->Value(); }
    float Radius() const noexcept { return radius_; }
    // Throws std::invalid_argument for a negative or non-finite radius.
    void SetRadius(float radius);
    bool Visible() const noexcept { return VisibleProp->Value() == 1; }
    const std::shared_ptr<engine::Shader>& Shader() const noexcept { return shader_; }

    // The child index of the first picture part (skipping "lines") whose 2D
    // collider holds the point; 0 when none does. Throws for a part without one.
    static int CollideWithArtPart(const ColoringBook& drawing, engine::Vector2 touchPos);

protected:
    BaseColouringBookBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader);

    // The tool's own property list, the one its drawing mode names; set by each tool once.
    void SetProperties(DynamicMesh::PropertyList properties);
    // The shape, colour, stencil and visibility, in that order.
    DynamicMesh::PropertyList ShapedPaintProperties() const;
    // The canvas drawn on; throws std::logic_error before one is set or once it is gone.
    ColoringBook& Canvas() const;
    // The canvas, switched to the tool's drawing mode.
    ColoringBook& DrawIn() const;
    // The shape turned: its corners at (B, A), (A, -B), (-A, B) and (-B, -A) from the
    // centre, at depth z, with the shape's corners (0, 1), (1, 1), (0, 0) and (1, 0).
    static void EmitTurnedQuad(DynamicMesh& canvas, engine::Vector2 centre, float a, float b, float z);

private:
    std::shared_ptr<engine::Shader> shader_;
    std::shared_ptr<const DynamicMesh::PropertyList> properties_;
    float radius_ = 0;
    engine::Handle<DynamicMesh> canvas_;  // a ColoringBook
};

}  // namespace Game::Drawing::Brushes
