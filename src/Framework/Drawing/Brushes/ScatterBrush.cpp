/*
 * Turns each plotted point into a small cloud of turned quads, all drawn in one drawing mode. Each
 * stamp takes five random numbers, so one plot uses 25.
 */
#include "Framework/Drawing/Brushes/ScatterBrush.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Framework/Drawing/ColoringBook.h"

namespace Game::Drawing::Brushes {

ScatterBrush::ScatterBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader)
    : BaseColouringBookBrush(std::move(shape), std::move(shader)) {
    SetProperties(ShapedPaintProperties());
}

void ScatterBrush::Plot(engine::Vector2 pos) {
    ColoringBook& canvas = DrawIn();
    const float r = Radius();
    for (int stamp = 0; stamp < kStampsPerPlot; ++stamp) {
        // The draws are separate statements to fix their order; reordering them would change what
        // a given seed paints.
        const double offset = random_.NextDouble();
        const double direction = 2 * std::numbers::pi * random_.NextDouble();
        const double turn = 2 * std::numbers::pi * random_.NextDouble();
        const double size = random_.NextDouble();
        const double depth = random_.NextDouble();
        const float away = r * static_cast<float>(offset);
        const engine::Vector2 c(pos.x + away * static_cast<float>(std::sin(direction)),
                                pos.y + away * static_cast<float>(std::cos(direction)));
        // With radius 50 and the default limits, a draw of 0.5 gives 50 * (0.5 + 1.5 * 0.5) = 62.5
        // from centre to corner.
        const float s = r * (MinPlotPerc + (MaxPlotPerc - MinPlotPerc) * static_cast<float>(size));
        const float a = s * static_cast<float>(std::cos(turn));
        const float b = s * static_cast<float>(std::sin(turn));
        // Depth runs from 0.3 up to 1.
        const float z = static_cast<float>(0.3 + 0.7 * depth);
        EmitTurnedQuad(canvas, c, a, b, z);
    }
}

}  // namespace Game::Drawing::Brushes
