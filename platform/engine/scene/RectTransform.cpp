/*
 * Derives a rectangle's box and local position at each call from anchors, pivot, size delta and
 * anchored position, with no cached layout. rect() climbs through the parents until a root
 * rectangle supplies the screen size, so a change higher up shows at the next read. The offset
 * setters rewrite size delta and anchored position together, since both describe the same two
 * corners.
 */
#include "platform/engine/scene/RectTransform.h"

#include "platform/engine/device/Screen.h"

namespace engine {

namespace {
Vector2 Mix(Vector2 from, Vector2 to, Vector2 t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}
}  // namespace

bool RectTransform::IsRootRect() const noexcept {
    return dynamic_cast<const RectTransform*>(parent()) == nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (IsRootRect()) {
        size = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    } else {
        Rect parentRect = static_cast<const RectTransform*>(parent())->rect();
        size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    if (IsRootRect()) return Vector2::zero();
    Rect parentRect = static_cast<const RectTransform*>(parent())->rect();
    return parentRect.min() + Vector2::Scale(parentRect.size(), Mix(anchorMin_, anchorMax_, pivot_));
}

Vector2 RectTransform::anchoredPosition() const { return anchoredPosition_; }
void RectTransform::SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

// Moves one corner and leaves the opposite one. With pivot 0.5 and size delta 100 around 0,
// raising offsetMin from -50 to -30 gives size delta 80 and anchored position 10, so offsetMax
// stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

Vector3 RectTransform::localPosition() const {
    return Vector3(AnchorReference() + anchoredPosition_, Transform::localPosition().z);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition_ = position.xy() - AnchorReference();
    // localPosition() takes only z from the base, so x and y are stored there as zero.
    Transform::SetLocalPosition({0, 0, position.z});
}

}  // namespace engine
