#pragma once

#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Rect.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// The transform of a UI object: a rectangle placed in its parent's rectangle.
// Anchors are fractions of the parent rectangle; the pivot is a fraction of
// this one. A RectTransform whose parent is not a RectTransform (or that has
// no parent) is a root rectangle: it covers the screen (Screen::width() by
// Screen::height()) and its local position is kept as given.
// For the others, the local position follows the layout:
//   localPosition.xy = parentRect.min + parentRect.size ⊙ lerp(anchorMin, anchorMax, pivot) +
//   anchoredPosition
// so a change of the parent's size moves the children with their anchors.
class RectTransform final : public Transform {
public:
    std::string_view kindName() const noexcept override { return "RectTransform"; }
    Vector2 anchorMin() const noexcept { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    Vector2 anchorMax() const noexcept { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    Vector2 pivot() const noexcept { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    // The size beyond what the anchors span.
    Vector2 sizeDelta() const noexcept { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
    // The pivot's offset from the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The lower left and upper right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own local space, relative to the pivot:
    // size = parentRect.size ⊙ (anchorMax - anchorMin) + sizeDelta, position = -pivot ⊙ size.
    Rect rect() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    friend class detail::World;
    RectTransform() = default;

    bool IsRootRect() const noexcept;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
};

}  // namespace engine
