#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row or column, apart by the spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const noexcept { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

private:
    float spacing_ = 0;
};

}  // namespace engine
