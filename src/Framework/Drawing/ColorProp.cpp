#include "Framework/Drawing/ColorProp.h"

#include "platform/engine/resources/Material.h"

namespace Game::Drawing {

namespace {
constexpr double kSameBelow = 1e-10;
double SquaredDistance(engine::Color a, engine::Color b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}
}  // namespace

bool ColorProp::AreValuesTheSame(const IShaderProp& prop) const {
    const auto* other = dynamic_cast<const ColorProp*>(&prop);
    return other != nullptr && SquaredDistance(Value(), other->Value()) < kSameBelow;
}

void ColorProp::UpdateMaterial(engine::Material& material) const { material.SetColor(Id(), Value()); }

std::shared_ptr<IShaderProp> ColorProp::Clone() const { return std::make_shared<ColorProp>(Id(), Value()); }

}  // namespace Game::Drawing
