#pragma once

#include <memory>

#include "Framework/Drawing/Brushes/BaseColouringBookBrush.h"
#include "Framework/Drawing/IPlotBrush.h"
#include "Framework/Drawing/VectorProp.h"
#include "platform/engine/values/Vector4.h"

namespace Game::Drawing::Brushes {

// Round stamps showing a repeated pattern, fixed to the screen rather than to
// the stamp, so overlapping stamps join into one patterned stroke.
class TextureBrush : public BaseColouringBookBrush, public IPlotBrush {
public:
    static constexpr const char* kLuaName = "Game.Drawing.Brushes.TextureBrush";
    // How often the pattern repeats over the screen's height.
    static constexpr float TEXTURE_FACTOR = 5.0f;

    TextureBrush(std::shared_ptr<engine::Texture> shape, std::shared_ptr<engine::Texture> pattern,
                 std::shared_ptr<engine::Shader> shader);

    const std::shared_ptr<TextureProp> FillTextureProp;
    const std::shared_ptr<VectorProp> UVFactorProp;

    const std::shared_ptr<engine::Texture>& FillTexture() const noexcept { return FillTextureProp->Value(); }
    void SetFillTexture(std::shared_ptr<engine::Texture> pattern) { FillTextureProp->SetValue(std::move(pattern)); }
    engine::Vector4 UVFactor() const noexcept { return UVFactorProp->Value(); }
    void SetUVFactor(engine::Vector4 factor) { UVFactorProp->SetValue(factor); }

    int MinDistBetweenPlots() const override { return 10; }
    void Plot(engine::Vector2 pt) override;
};

}  // namespace Game::Drawing::Brushes
