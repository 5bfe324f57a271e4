#include "Framework/Drawing/Brushes/SprayBrush.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Framework/Drawing/ColoringBook.h"

namespace Game::Drawing::Brushes {

SprayBrush::SprayBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader)
    : BaseColouringBookBrush(std::move(shape)),
      shader_(std::move(shader)),
      properties_(std::make_shared<DynamicMesh::PropertyList>(
          DynamicMesh::PropertyList{MainTextureProp, ColorProp, StencilProp, VisibleProp})) {}

void SprayBrush::Plot(engine::Vector2 pt) {
    ColoringBook& canvas = DrawIn(shader_, properties_);
    const double angle = 2 * std::numbers::pi * random_.NextDouble();
    const double depth = random_.NextDouble();
    const float reach = 1.5f * Radius();
    const float a = reach * static_cast<float>(std::cos(angle));
    const float b = reach * static_cast<float>(std::sin(angle));
    const float z = static_cast<float>(0.3 + 0.7 * depth);
    canvas.EmitQuad(engine::Vector3(pt.x + b, pt.y + a, z), engine::Vector3(pt.x + a, pt.y - b, z),
                    engine::Vector3(pt.x - a, pt.y + b, z), engine::Vector3(pt.x - b, pt.y - a, z),
                    engine::Vector3(0, 1), engine::Vector3(1, 1), engine::Vector3(0, 0), engine::Vector3(1, 0));
}

}  // namespace Game::Drawing::Brushes
