#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Framework/Drawing/BaseShaderProp.h"
#include "platform/engine/values/Color.h"

namespace Game::Drawing {

// A colour; values whose squared channel differences sum below 1e-10 are the same.
class ColorProp : public BaseShaderProp<engine::Color> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.ColorProp";
    ColorProp(std::string id, engine::Color value) : BaseShaderProp(std::move(id), std::move(value)) {}

    bool AreValuesTheSame(const IShaderProp& prop) const override;
    void UpdateMaterial(engine::Material& material) const override;
    std::shared_ptr<IShaderProp> Clone() const override;
};

}  // namespace Game::Drawing
