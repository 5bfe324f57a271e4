/*
 * Decides once, as a drag begins, whether this view or its parent follows it. OnBeginDrag sets
 * _routeToParent, OnDrag and OnEndDrag send their events by it, and OnEndDrag clears it for the
 * next drag.
 */
#include "Framework/UI/ScrollRectNested.h"

#include <cmath>

namespace orvex::Framework::UI {

void ScrollRectNested::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The direction is not judged until OnBeginDrag, so both views prepare for the drag.
    if (engine::ScrollRect* parent = ParentScrollRect.Get()) parent->OnInitializePotentialDrag(eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollRectNested::OnBeginDrag(engine::PointerEventData& eventData) {
    const float sideways = std::fabs(eventData.delta.x);
    const float upOrDown = std::fabs(eventData.delta.y);
    // The comparisons are strict, so an exact diagonal stays here. In a view that scrolls only
    // horizontally, a delta of (2, 9) goes to the parent, while (9, 2) and (5, 5) do not.
    _routeToParent = ParentScrollRect.Get() != nullptr &&
                     ((!horizontal() && sideways > upOrDown) || (!vertical() && sideways < upOrDown));
    if (_routeToParent) {
        ParentScrollRect.Get()->OnBeginDrag(eventData);
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
}

// A routed drag whose parent has gone since is dropped.
void ScrollRectNested::OnDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* parent = ParentScrollRect.Get();
    if (_routeToParent && parent != nullptr) {
        parent->OnDrag(eventData);
    } else if (!_routeToParent) {
        ScrollRect::OnDrag(eventData);
    }
}

void ScrollRectNested::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* parent = ParentScrollRect.Get();
    if (_routeToParent && parent != nullptr) {
        parent->OnEndDrag(eventData);
    } else if (!_routeToParent) {
        ScrollRect::OnEndDrag(eventData);
    }
    _routeToParent = false;
}

}  // namespace orvex::Framework::UI
