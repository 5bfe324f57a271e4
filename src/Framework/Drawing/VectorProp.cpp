/*
 * Writes the prop's stored four-component value into a material under the prop's own id.
 */
#include "Framework/Drawing/VectorProp.h"

#include "platform/engine/resources/Material.h"

namespace Game::Drawing {

void VectorProp::UpdateMaterial(engine::Material& material) const { material.SetVector(Id(), Value()); }

}  // namespace Game::Drawing
