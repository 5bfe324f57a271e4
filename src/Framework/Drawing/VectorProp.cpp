#include "Framework/Drawing/VectorProp.h"

#include "platform/engine/resources/Material.h"

namespace Game::Drawing {

namespace {
constexpr double kSameBelow = 1e-10;
double SquaredDistance(engine::Vector4 a, engine::Vector4 b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
    return dx * dx + dy * dy + dz * dz + dw * dw;
}
}  // namespace

bool VectorProp::AreValuesTheSame(const IShaderProp& prop) const {
    const auto* other = dynamic_cast<const VectorProp*>(&prop);
    return other != nullptr && SquaredDistance(Value(), other->Value()) < kSameBelow;
}

void VectorProp::UpdateMaterial(engine::Material& material) const { material.SetVector(Id(), Value()); }

std::shared_ptr<IShaderProp> VectorProp::Clone() const { return std::make_shared<VectorProp>(Id(), Value()); }

}  // namespace Game::Drawing
