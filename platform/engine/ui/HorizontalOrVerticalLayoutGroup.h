#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row or column, apart by the spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const noexcept { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

    // One after the other, each at its own size: downwards in a column,
    // rightwards in a row.
    void ArrangeChildren() override;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    virtual bool IsVertical() const noexcept = 0;

private:
    float spacing_ = 0;
};

}  // namespace engine
