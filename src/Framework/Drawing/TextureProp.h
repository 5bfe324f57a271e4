#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Framework/Drawing/BaseShaderProp.h"
#include "platform/engine/resources/Texture.h"

namespace Game::Drawing {

// A texture; two values are the same when they are the same texture object, a destroyed texture counting as none.
class TextureProp : public BaseShaderProp<std::shared_ptr<engine::Texture>> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.TextureProp";
    TextureProp(std::string id, std::shared_ptr<engine::Texture> value) : BaseShaderProp(std::move(id), std::move(value)) {}

    bool AreValuesTheSame(const IShaderProp& prop) const override;
    void UpdateMaterial(engine::Material& material) const override;
    std::shared_ptr<IShaderProp> Clone() const override;
};

}  // namespace Game::Drawing
