/*
 * Reads material properties through one lookup that leaves the maps unchanged; each getter
 * supplies the fallback for its own kind of value.
 */
#include "platform/engine/resources/Material.h"

namespace engine {

namespace {
// Uses find because operator[] would insert the missing key and cannot be called on a const map.
template <class Map>
typename Map::mapped_type ValueOr(const Map& values, const std::string& property,
                                  typename Map::mapped_type fallback) {
    const auto found = values.find(property);
    return found == values.end() ? fallback : found->second;
}
}  // namespace

float Material::GetFloat(const std::string& property) const { return ValueOr(floats_, property, 0.0f); }
Color Material::GetColor(const std::string& property) const {
    return ValueOr(colors_, property, Color::clear());
}
Vector4 Material::GetVector(const std::string& property) const {
    return ValueOr(vectors_, property, Vector4::zero());
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    return ValueOr(textures_, property, std::shared_ptr<Texture>());
}

}  // namespace engine
