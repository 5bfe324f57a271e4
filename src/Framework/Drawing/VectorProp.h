#pragma once

#include <string>
#include <utility>

#include "Framework/Drawing/FourFloatProp.h"
#include "platform/engine/values/Vector4.h"

namespace Game::Drawing {

// A 4-vector; values whose squared component differences sum below 1e-10 are the same.
class VectorProp : public FourFloatProp<VectorProp, engine::Vector4> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.VectorProp";
    VectorProp(std::string id, engine::Vector4 value) : FourFloatProp(std::move(id), std::move(value)) {}

    void UpdateMaterial(engine::Material& material) const override;
};

}  // namespace Game::Drawing
