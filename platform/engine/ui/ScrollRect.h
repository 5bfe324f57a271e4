#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/PointerEventData.h"

namespace engine {

// A scroll view: content moved inside a viewport, by fractions of its overflow.
// The viewport is the scroll view's own rectangle; the overflow along an axis is
// how much larger the content's rectangle is than the viewport's.
//
// Drags reach it as four events, which a derived view may take over:
// OnInitializePotentialDrag when a press may become a drag, OnBeginDrag when it
// does, OnDrag for each movement after that (also the first), OnEndDrag when
// the press ends. A drag moves the positions against the pointer, by its
// movement over the overflow (dragging up shows what lies further down), within
// 0 and 1; an axis without overflow does not move. Events reaching an inactive
// or disabled view are ignored.
class ScrollRect : public Component {
public:
    std::string_view kindName() const noexcept override { return "ScrollRect"; }
    RectTransform* content() const noexcept { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    bool horizontal() const noexcept { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const noexcept { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    float verticalNormalizedPosition() const noexcept { return verticalPosition_; }
    void SetVerticalNormalizedPosition(float position) { verticalPosition_ = position; }
    float horizontalNormalizedPosition() const noexcept { return horizontalPosition_; }
    void SetHorizontalNormalizedPosition(float position) { horizontalPosition_ = position; }
    // Between OnBeginDrag and OnEndDrag.
    bool isDragging() const noexcept { return dragging_; }

    virtual void OnInitializePotentialDrag(PointerEventData& eventData);
    virtual void OnBeginDrag(PointerEventData& eventData);
    virtual void OnDrag(PointerEventData& eventData);
    virtual void OnEndDrag(PointerEventData& eventData);

private:
    Handle<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float verticalPosition_ = 1;
    float horizontalPosition_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
