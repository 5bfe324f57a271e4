#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/values/RectOffset.h"

namespace engine {

// Base of the components that place an object's children.
class LayoutGroup : public Component {
public:
    std::string_view kindName() const noexcept override { return "LayoutGroup"; }
    RectOffset padding() const noexcept { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }

protected:
    LayoutGroup() = default;

private:
    RectOffset padding_;
};

}  // namespace engine
