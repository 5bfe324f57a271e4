/*
 * Stamps an unturned square centred on each plotted point, with sides of twice the radius: radius
 * 50 gives a quad 100 wide, and radius 0 one without area.
 */
#include "Framework/Drawing/Brushes/SolidBrush.h"

#include <utility>

#include "Framework/Drawing/ColoringBook.h"

namespace Game::Drawing::Brushes {

SolidBrush::SolidBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader)
    : BaseColouringBookBrush(std::move(shape), std::move(shader)) {
    SetProperties(ShapedPaintProperties());
}

void SolidBrush::Plot(engine::Vector2 pt) {
    const float r = Radius();
    DrawIn().EmitQuad(engine::Vector2(pt.x - r, pt.y - r), engine::Vector2(pt.x + r, pt.y + r));
}

}  // namespace Game::Drawing::Brushes
