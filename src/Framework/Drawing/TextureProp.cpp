/*
 * Compares textures by identity, not by pixels, and copies a property by sharing its texture.
 */
#include "Framework/Drawing/TextureProp.h"

#include "platform/engine/resources/Material.h"

namespace Game::Drawing {

namespace {
// A destroyed texture counts as none, so it matches null or another destroyed one, but not a live
// one. UpdateMaterial does not use this and passes the pointer on unchanged.
const engine::Texture* Live(const std::shared_ptr<engine::Texture>& texture) {
    return texture && !texture->isDestroyed() ? texture.get() : nullptr;
}
bool SameTexture(const std::shared_ptr<engine::Texture>& a, const std::shared_ptr<engine::Texture>& b) {
    return Live(a) == Live(b);
}
}  // namespace

bool TextureProp::AreValuesTheSame(const IShaderProp& prop) const {
    const auto* other = dynamic_cast<const TextureProp*>(&prop);
    return other != nullptr && SameTexture(Value(), other->Value());
}

void TextureProp::UpdateMaterial(engine::Material& material) const { material.SetTexture(Id(), Value()); }

std::shared_ptr<IShaderProp> TextureProp::Clone() const { return std::make_shared<TextureProp>(Id(), Value()); }

}  // namespace Game::Drawing
