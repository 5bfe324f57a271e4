/*
 * Stamps one randomly turned quad centred on each plotted point, drawing two random numbers for
 * it: the angle first, then the depth, an order that seeded strokes depend on.
 */
#include "Framework/Drawing/Brushes/SprayBrush.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Framework/Drawing/ColoringBook.h"

namespace Game::Drawing::Brushes {

SprayBrush::SprayBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader)
    : BaseColouringBookBrush(std::move(shape), std::move(shader)) {
    SetProperties(ShapedPaintProperties());
}

void SprayBrush::Plot(engine::Vector2 pt) {
    ColoringBook& canvas = DrawIn();
    const double angle = 2 * std::numbers::pi * random_.NextDouble();
    const double depth = random_.NextDouble();
    // This is half the diagonal: radius 50 puts the corners 75 away, which makes the sides about
    // 106 long.
    const float reach = 1.5f * Radius();
    const float a = reach * static_cast<float>(std::cos(angle));
    const float b = reach * static_cast<float>(std::sin(angle));
    const float z = static_cast<float>(0.3 + 0.7 * depth);
    EmitTurnedQuad(canvas, pt, a, b, z);
}

}  // namespace Game::Drawing::Brushes
