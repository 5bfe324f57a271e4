/*
 * Compares, applies and copies a property by its float; equality is exact, so NaN does not match
 * even itself and 0 matches -0.
 */
#include "Framework/Drawing/FloatProp.h"

#include "platform/engine/resources/Material.h"

namespace Game::Drawing {

bool FloatProp::AreValuesTheSame(const IShaderProp& prop) const {
    const auto* other = dynamic_cast<const FloatProp*>(&prop);
    return other != nullptr && Value() == other->Value();
}

void FloatProp::UpdateMaterial(engine::Material& material) const { material.SetFloat(Id(), Value()); }

std::shared_ptr<IShaderProp> FloatProp::Clone() const { return std::make_shared<FloatProp>(Id(), Value()); }

}  // namespace Game::Drawing
