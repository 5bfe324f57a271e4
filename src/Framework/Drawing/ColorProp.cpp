/*
 * Writes the colour into a material under the property's own id.
 */
#include "Framework/Drawing/ColorProp.h"

#include "platform/engine/resources/Material.h"

namespace Game::Drawing {

void ColorProp::UpdateMaterial(engine::Material& material) const { material.SetColor(Id(), Value()); }

}  // namespace Game::Drawing
