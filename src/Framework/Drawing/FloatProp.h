/*
 * Declares a material property holding one float: the base keeps id and value, and the overrides
 * compare, apply and copy it, a copy being unaffected by later changes to the original.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Framework/Drawing/BaseShaderProp.h"

namespace Game::Drawing {

// A float; only exactly equal values are the same.
class FloatProp : public BaseShaderProp<float> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.FloatProp";
    FloatProp(std::string id, float value) : BaseShaderProp(std::move(id), std::move(value)) {}

    bool AreValuesTheSame(const IShaderProp& prop) const override;
    void UpdateMaterial(engine::Material& material) const override;
    std::shared_ptr<IShaderProp> Clone() const override;
};

}  // namespace Game::Drawing
