#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/values/RectOffset.h"

namespace engine {

class RectTransform;

// Base of the components that place an object's children: the layout pass
// (Canvas::ForceUpdateCanvases) moves the active child rectangles, from the
// upper left corner of the group's rectangle inside its padding.
class LayoutGroup : public Component {
public:
    std::string_view kindName() const noexcept override { return "LayoutGroup"; }
    RectOffset padding() const noexcept { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }

    // Places the children; nothing on an object without a rectangle.
    virtual void ArrangeChildren() = 0;

protected:
    LayoutGroup() = default;
    // The group's own rectangle, or nullptr.
    RectTransform* Area() const;
    // The child rectangles on active objects, in sibling order.
    std::vector<RectTransform*> ActiveChildren() const;

private:
    RectOffset padding_;
};

}  // namespace engine
