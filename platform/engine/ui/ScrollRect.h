#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/RectTransform.h"

namespace engine {

// A scroll view: content moved inside a viewport, by fractions of its overflow.
class ScrollRect final : public Component {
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

private:
    Handle<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float verticalPosition_ = 1;
    float horizontalPosition_ = 0;
};

}  // namespace engine
