#pragma once

#include <string>
#include <utility>

#include "Framework/Drawing/FourFloatProp.h"
#include "platform/engine/values/Color.h"

namespace Game::Drawing {

// A colour; values whose squared channel differences sum below 1e-10 are the same.
class ColorProp : public FourFloatProp<ColorProp, engine::Color> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.ColorProp";
    ColorProp(std::string id, engine::Color value) : FourFloatProp(std::move(id), std::move(value)) {}

    void UpdateMaterial(engine::Material& material) const override;
};

}  // namespace Game::Drawing
