/*
 * Turns pointer drags into normalized scroll positions. OnBeginDrag opens a drag, OnDrag works
 * only while one is open, and OnEndDrag closes it.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

namespace engine {

namespace {

// The new position along one axis after the content moved by `movement`.
float Moved(float position, float movement, float viewport, float content) {
    // With a viewport of 100 and content of 300 the overflow is 200, so a movement of 50 takes
    // position 0.5 to 0.25.
    const float overflow = content - viewport;
    // Content that fits keeps its position, which also avoids dividing by zero.
    if (overflow <= 0) return position;
    return std::clamp(position - movement / overflow, 0.0f, 1.0f);
}

}  // namespace

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (isActiveAndEnabled()) dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    const auto* viewport = dynamic_cast<const RectTransform*>(transform());
    const RectTransform* moved = content();
    if (viewport == nullptr || moved == nullptr) return;
    const Rect view = viewport->rect();
    const Rect inner = moved->rect();
    if (horizontal_) horizontalPosition_ = Moved(horizontalPosition_, eventData.delta.x, view.width, inner.width);
    if (vertical_) verticalPosition_ = Moved(verticalPosition_, eventData.delta.y, view.height, inner.height);
}

// Clears the flag even on a disabled view, so a drag does not stay open after its press ends.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
