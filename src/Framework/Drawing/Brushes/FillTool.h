#pragma once

#include <memory>

#include "Framework/Drawing/Brushes/BaseColouringBookBrush.h"
#include "platform/engine/values/Vector3.h"

namespace Game::Drawing::Brushes {

// Paints a whole part at the press: one quad over the part's bounds, a little
// grown, which the stencil confines to the part; outside every part, one quad
// over everything that is no part.
class FillTool : public BaseColouringBookBrush {
public:
    static constexpr const char* kLuaName = "Game.Drawing.Brushes.FillTool";
    explicit FillTool(std::shared_ptr<engine::Shader> shader);

    void MouseDown(engine::Vector2 pt) override;

private:
    static constexpr float kOutsideReach = 3000;

    engine::Vector3 fillPadding_{5, 5, 0};
};

}  // namespace Game::Drawing::Brushes
