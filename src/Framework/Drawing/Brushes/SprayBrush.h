#pragma once

#include <memory>

#include "Framework/Drawing/Brushes/BaseColouringBookBrush.h"
#include "Framework/Drawing/Brushes/BrushRandom.h"
#include "Framework/Drawing/IPlotBrush.h"

namespace Game::Drawing::Brushes {

// One stamp per point, the shape turned by a random angle and lying at a
// random depth, its corners 1.5 radii from the point.
class SprayBrush : public BaseColouringBookBrush, public IPlotBrush {
public:
    static constexpr const char* kLuaName = "Game.Drawing.Brushes.SprayBrush";
    SprayBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Shader> shader);

    int MinDistBetweenPlots() const override { return 15; }
    void Plot(engine::Vector2 pt) override;
    void SetRandom(BrushRandom random) { random_ = std::move(random); }

private:
    BrushRandom random_;
};

}  // namespace Game::Drawing::Brushes
