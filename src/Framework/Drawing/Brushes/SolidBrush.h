#pragma once

#include <memory>

#include "Framework/Drawing/Brushes/BaseColouringBookBrush.h"
#include "Framework/Drawing/IPlotBrush.h"

namespace Game::Drawing::Brushes {

// Round stamps of one colour: the shape texture's alpha, in a square of the
// radius around each point.
class SolidBrush : public BaseColouringBookBrush, public IPlotBrush {
public:
    static constexpr const char* kLuaName = "Game.Drawing.Brushes.SolidBrush";
    SolidBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader);

    int MinDistBetweenPlots() const override { return 10; }
    void Plot(engine::Vector2 pt) override;
};

}  // namespace Game::Drawing::Brushes
