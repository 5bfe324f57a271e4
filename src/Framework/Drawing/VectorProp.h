#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Framework/Drawing/BaseShaderProp.h"
#include "platform/engine/values/Vector4.h"

namespace Game::Drawing {

// A 4-vector; values whose squared component differences sum below 1e-10 are the same.
class VectorProp : public BaseShaderProp<engine::Vector4> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.VectorProp";
    VectorProp(std::string id, engine::Vector4 value) : BaseShaderProp(std::move(id), std::move(value)) {}

    bool AreValuesTheSame(const IShaderProp& prop) const override;
    void UpdateMaterial(engine::Material& material) const override;
    std::shared_ptr<IShaderProp> Clone() const override;
};

}  // namespace Game::Drawing
