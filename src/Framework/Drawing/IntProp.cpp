/*
 * Compares whole numbers exactly but applies them as floats, so beyond 16,777,216 two values that
 * differ here can reach the material as the same number.
 */
#include "Framework/Drawing/IntProp.h"

#include "platform/engine/resources/Material.h"

namespace Game::Drawing {

bool IntProp::AreValuesTheSame(const IShaderProp& prop) const {
    const auto* other = dynamic_cast<const IntProp*>(&prop);
    return other != nullptr && Value() == other->Value();
}

void IntProp::UpdateMaterial(engine::Material& material) const { material.SetFloat(Id(), static_cast<float>(Value())); }

std::shared_ptr<IShaderProp> IntProp::Clone() const { return std::make_shared<IntProp>(Id(), Value()); }

}  // namespace Game::Drawing
