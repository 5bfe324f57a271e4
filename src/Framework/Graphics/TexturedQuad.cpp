/*
 * Draws a texture as one quad over the graphic's pixel-adjusted rectangle, with uvRect choosing
 * the part shown. mainTexture picks the texture for both the mesh and the native size, so the two
 * agree. The setters only mark what is out of date; OnPopulateMesh builds the mesh.
 */
#include "Framework/Graphics/TexturedQuad.h"

#include <cmath>
#include <utility>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"

namespace orvex::Framework::Graphics {

namespace {
// A side times its texel size; 1 for an empty side, which has no texels.
float TexelScale(int side) {
    // A power of two such as 256 gives exactly 1; other sides may miss it by a float rounding
    // error.
    return side > 0 ? static_cast<float>(side) * (1.0f / static_cast<float>(side)) : 1.0f;
}
}  // namespace

void TexturedQuad::SetPlaceholderTexture(std::shared_ptr<engine::Texture> texture) {
    if (texture == placeholderTexture_) return;
    placeholderTexture_ = std::move(texture);
    // The mesh depends on the texture too: without one there is no quad.
    SetVerticesDirty();
    SetMaterialDirty();
}

void TexturedQuad::SetUvRect(engine::Rect rect) {
    if (rect == uvRect_) return;
    uvRect_ = rect;
    SetVerticesDirty();
}

std::shared_ptr<engine::Texture> TexturedQuad::mainTexture() const {
    if (auto shown = ShownTexture()) return shown;
    if (placeholderTexture_) return placeholderTexture_;
    if (material() && material()->mainTexture()) return material()->mainTexture();
    return engine::MaskableGraphic::mainTexture();
}

// A 256 x 128 texture with a uvRect 0.5 wide and 1 high gives 128 x 128. Without a texture nothing
// changes.
void TexturedQuad::SetNativeSize() {
    const std::shared_ptr<engine::Texture> texture = mainTexture();
    if (!texture) return;
    // Halves go to the even neighbour, as nearbyint does in the default rounding mode.
    const engine::Vector2 size{std::nearbyint(uvRect_.width * static_cast<float>(texture->width())),
                               std::nearbyint(uvRect_.height * static_cast<float>(texture->height()))};
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        // With the anchors together, the size delta is the size itself, whatever the parent's
        // size.
        rect->SetAnchorMax(rect->anchorMin());
        rect->SetSizeDelta(size);
    }
    if (auto* collider = gameObject()->GetComponent<engine::BoxCollider2D>()) collider->SetSize(size);
    SetVerticesDirty();
}

void TexturedQuad::OnPopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    const std::shared_ptr<engine::Texture> texture = mainTexture();
    if (!texture) return;
    const engine::Rect r = GetPixelAdjustedRect();
    const engine::Color c = color();
    const float sx = TexelScale(texture->width());
    const float sy = TexelScale(texture->height());
    const engine::Rect uv = uvRect_;
    mesh.AddVert({r.xMin(), r.yMin(), 0}, c, {uv.x * sx, uv.y * sy});
    mesh.AddVert({r.xMin(), r.yMax(), 0}, c, {uv.x * sx, (uv.y + uv.height) * sy});
    mesh.AddVert({r.xMax(), r.yMax(), 0}, c, {(uv.x + uv.width) * sx, (uv.y + uv.height) * sy});
    mesh.AddVert({r.xMax(), r.yMin(), 0}, c, {(uv.x + uv.width) * sx, uv.y * sy});
    // Both triangles share the diagonal from vertex 0 to vertex 2, so the indices rely on the
    // order in which the corners were added.
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

}  // namespace orvex::Framework::Graphics
