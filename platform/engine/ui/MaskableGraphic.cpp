/*
 * Decides when a graphic's mesh must be filled again and supplies the rectangle and default
 * texture for it.
 */
#include "platform/engine/ui/MaskableGraphic.h"

#include <utility>

#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/RectTransform.h"

namespace engine {

void MaskableGraphic::SetMaterial(std::shared_ptr<Material> material) {
    // Setting the material already held leaves the dirty flag as it was.
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Texture> MaskableGraphic::mainTexture() const { return Texture2D::whiteTexture(); }

void MaskableGraphic::Rebuild() {
    const Rect rect = GetPixelAdjustedRect();
    // The tint and rectangle are compared with those of the last fill, so a change in either
    // refills the mesh even when the vertices were not marked.
    if (verticesDirty_ || color() != builtColor_ || rect != builtRect_) {
        builtColor_ = color();
        builtRect_ = rect;
        OnPopulateMesh(mesh_);
    }
    verticesDirty_ = false;
    materialDirty_ = false;
}

Rect MaskableGraphic::GetPixelAdjustedRect() const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    return rect != nullptr ? rect->rect() : Rect{};
}

}  // namespace engine
