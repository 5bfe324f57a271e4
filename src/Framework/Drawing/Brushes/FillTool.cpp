/*
 * Fills at the press alone: the base class picks the part, then a single quad in canvas space
 * covers that part's sprite bounds, or a huge square when no part was touched. The stencil value
 * set by the press does the exact cutting out.
 */
#include "Framework/Drawing/Brushes/FillTool.h"

#include <stdexcept>
#include <utility>

#include "Framework/Drawing/ColoringBook.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"

namespace Game::Drawing::Brushes {

FillTool::FillTool(std::shared_ptr<engine::Shader> shader)
    : BaseColouringBookBrush(nullptr, std::move(shader)) {
    // There is no shape texture here, so the main texture stays out of the list.
    SetProperties({ColorProp, StencilProp, VisibleProp});
}

void FillTool::MouseDown(engine::Vector2 pt) {
    // This must run first, as it sets the stencil value that the part number is read back from.
    BaseColouringBookBrush::MouseDown(pt);
    ColoringBook& canvas = DrawIn();
    const engine::Transform& space = *canvas.transform();
    const int part = StencilMask() >> ColoringBook::MaskShiftLeft;
    engine::Vector3 low(-kOutsideReach, -kOutsideReach, 0);
    engine::Vector3 high(kOutsideReach, kOutsideReach, 0);
    if (part != 0) {
        // A part other than 0 implies a picture, since the lookup returns 0 without one.
        const engine::GameObject* child = canvas.Drawing->transform()->GetChild(part)->gameObject();
        const auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        if (renderer == nullptr) throw std::runtime_error("The picture part '" + child->name() + "' has no SpriteRenderer");
        const engine::Bounds bounds = renderer->bounds();
        low = bounds.min() - fillPadding_;
        high = bounds.max() + fillPadding_;
    }
    // Bounds and padding are in world units, while the quad is emitted in the canvas's own space.
    const engine::Vector3 min = space.InverseTransformPoint(low);
    const engine::Vector3 max = space.InverseTransformPoint(high);
    canvas.EmitQuad(engine::Vector2(min.x, min.y), engine::Vector2(max.x, max.y));
}

}  // namespace Game::Drawing::Brushes
