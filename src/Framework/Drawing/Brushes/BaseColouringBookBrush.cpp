/*
 * Carries what a stroke needs from press to stamp. A press finds the picture part under the
 * pointer and stores its number, shifted into the stencil bits, in a live property. Later stamps
 * go through DrawIn, which hands the canvas the tool's shader and property list before any quad is
 * added. A derived tool calls SetProperties in its constructor, and SetCanvas has to come before
 * the first press or stamp.
 */
#include "Framework/Drawing/Brushes/BaseColouringBookBrush.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "Framework/Drawing/ColoringBook.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace Game::Drawing::Brushes {

BaseColouringBookBrush::BaseColouringBookBrush(std::shared_ptr<engine::Texture> shape,
                                               std::shared_ptr<engine::Shader> shader)
    : MainTextureProp(std::make_shared<TextureProp>("_MainTex", std::move(shape))),
      ColorProp(std::make_shared<Drawing::ColorProp>("_Color", engine::Color(1, 1, 1, 1))),
      StencilProp(std::make_shared<IntProp>("_StencilMask", 0)),
      VisibleProp(std::make_shared<IntProp>("_Visible", 1)),
      shader_(std::move(shader)) {}

void BaseColouringBookBrush::SetProperties(DynamicMesh::PropertyList properties) {
    properties_ = std::make_shared<const DynamicMesh::PropertyList>(std::move(properties));
}

// The list shares the property objects rather than copying their values, so a later colour change
// or press shows through it.
DynamicMesh::PropertyList BaseColouringBookBrush::ShapedPaintProperties() const {
    return {MainTextureProp, ColorProp, StencilProp, VisibleProp};
}

// The failed cast covers a null canvas as well as one of another type; the static_cast in Canvas
// relies on this check.
void BaseColouringBookBrush::SetCanvas(DynamicMesh* canvas) {
    auto* book = dynamic_cast<ColoringBook*>(canvas);
    if (book == nullptr) throw std::invalid_argument("The colouring book's tools draw only on a ColoringBook");
    canvas_ = book;
}

ColoringBook& BaseColouringBookBrush::Canvas() const {
    DynamicMesh* canvas = canvas_.Get();
    if (canvas == nullptr) throw std::logic_error("This tool has no colouring book to draw on");
    return static_cast<ColoringBook&>(*canvas);
}

ColoringBook& BaseColouringBookBrush::DrawIn() const {
    ColoringBook& book = Canvas();
    book.SwitchDrawingMode(shader_, properties_);
    return book;
}

// With a = s * cos(t) and b = s * sin(t) each corner lies s from the centre, so s is half the
// diagonal, not half the side: a = 10, b = 0 puts the corners at (0, 10), (10, 0), (-10, 0) and
// (0, -10), a square standing on its tip.
void BaseColouringBookBrush::EmitTurnedQuad(DynamicMesh& canvas, engine::Vector2 centre, float a, float b, float z) {
    canvas.EmitQuad(engine::Vector3(centre.x + b, centre.y + a, z), engine::Vector3(centre.x + a, centre.y - b, z),
                    engine::Vector3(centre.x - a, centre.y + b, z), engine::Vector3(centre.x - b, centre.y - a, z),
                    engine::Vector3(0, 1), engine::Vector3(1, 1), engine::Vector3(0, 0), engine::Vector3(1, 0));
}

void BaseColouringBookBrush::SetRadius(float radius) {
    // NaN is not less than 0, so it takes the finiteness test to refuse it.
    if (!std::isfinite(radius) || radius < 0) {
        throw std::invalid_argument("The radius must be a finite number of 0 or more, not " + std::to_string(radius));
    }
    radius_ = radius;
}

void BaseColouringBookBrush::MouseDown(engine::Vector2 pt) {
    StencilProp->SetValue(CollideWithArtPart(Canvas(), pt) << ColoringBook::MaskShiftLeft);
}

int BaseColouringBookBrush::CollideWithArtPart(const ColoringBook& drawing, engine::Vector2 touchPos) {
    const engine::GameObject* picture = drawing.Drawing.Get();
    if (picture == nullptr) return 0;
    const engine::Transform* root = picture->transform();
    // Children past the stencil's numbers are not parts.
    const int count = std::min(root->childCount(), ColoringBook::kMaxParts + 1);
    for (int index = 0; index < count; ++index) {
        const engine::GameObject* part = root->GetChild(index)->gameObject();
        // The outline is skipped but keeps its index, so with it as child 0 the index equals the
        // number NumberParts gives: for lines, A, B, a touch on B yields 2 in both.
        if (part->name() == ColoringBook::kOutlineName) continue;
        const auto* collider = part->GetComponent<engine::Collider2D>();
        if (collider == nullptr) throw std::runtime_error("The picture part '" + part->name() + "' has no 2D collider");
        if (collider->OverlapPoint(touchPos)) return index;
    }
    return 0;
}

}  // namespace Game::Drawing::Brushes
