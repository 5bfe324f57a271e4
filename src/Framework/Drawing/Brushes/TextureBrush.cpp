/*
 * Stamps axis-aligned squares like the solid brush, but passes its shader a second texture and a
 * repeat factor as well. The factor is worked out from the screen's proportions when the brush is
 * built.
 */
#include "Framework/Drawing/Brushes/TextureBrush.h"

#include <utility>

#include "Framework/Drawing/ColoringBook.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/scene/Camera.h"

namespace Game::Drawing::Brushes {

namespace {

// The pattern's repeats across and down the screen: square on the main camera's picture.
engine::Vector4 RepeatsOnScreen() {
    const engine::Camera* camera = engine::Camera::main();
    const int width = camera != nullptr ? camera->pixelWidth() : engine::Screen::width();
    const int height = camera != nullptr ? camera->pixelHeight() : engine::Screen::height();
    // A picture of 1920 by 1080 gives 5 * 1.78, about 8.9 repeats across and 5 down; a height of 0
    // falls back to a square aspect instead of dividing by it.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    return {TextureBrush::TEXTURE_FACTOR * aspect, TextureBrush::TEXTURE_FACTOR, 0, 0};
}

}  // namespace

// The repeats are measured once, here; after a change of screen size they stay as they were until
// SetUVFactor is called.
TextureBrush::TextureBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Texture> pattern,
                           std::shared_ptr<engine::Shader> shader)
    : BaseColouringBookBrush(std::move(shape), std::move(shader)),
      FillTextureProp(std::make_shared<TextureProp>("_FillText", std::move(pattern))),
      UVFactorProp(std::make_shared<VectorProp>("_UVFactor", RepeatsOnScreen())) {
    SetProperties({MainTextureProp, FillTextureProp, ColorProp, UVFactorProp, StencilProp, VisibleProp});
}

void TextureBrush::Plot(engine::Vector2 pt) {
    const float r = Radius();
    DrawIn().EmitQuad(engine::Vector2(pt.x - r, pt.y - r), engine::Vector2(pt.x + r, pt.y + r));
}

}  // namespace Game::Drawing::Brushes
