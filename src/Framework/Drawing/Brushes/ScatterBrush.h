#pragma once

#include <memory>

#include "Framework/Drawing/Brushes/BaseColouringBookBrush.h"
#include "Framework/Drawing/Brushes/BrushRandom.h"
#include "Framework/Drawing/IPlotBrush.h"

namespace Game::Drawing::Brushes {

// Five stamps per point, each up to a radius away in a random direction, of a
// random size between MinPlotPerc and MaxPlotPerc radii, turned and at a
// random depth.
class ScatterBrush : public BaseColouringBookBrush, public IPlotBrush {
public:
    static constexpr const char* kLuaName = "Game.Drawing.Brushes.ScatterBrush";
    static constexpr int kStampsPerPlot = 5;

    ScatterBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader);

    float MinPlotPerc = 0.5f;
    float MaxPlotPerc = 2.0f;

    int MinDistBetweenPlots() const override { return 15; }
    void Plot(engine::Vector2 pos) override;
    void SetRandom(BrushRandom random) { random_ = std::move(random); }

private:
    BrushRandom random_;
};

}  // namespace Game::Drawing::Brushes
