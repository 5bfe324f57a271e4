#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Framework/Drawing/BaseShaderProp.h"

namespace Game::Drawing {

// A whole number, set on the material as a float.
class IntProp : public BaseShaderProp<int> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.IntProp";
    IntProp(std::string id, int value) : BaseShaderProp(std::move(id), std::move(value)) {}

    bool AreValuesTheSame(const IShaderProp& prop) const override;
    void UpdateMaterial(engine::Material& material) const override;
    std::shared_ptr<IShaderProp> Clone() const override;
};

}  // namespace Game::Drawing
