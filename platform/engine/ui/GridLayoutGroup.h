#pragma once

#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

// Children in a grid of equal cells.
class GridLayoutGroup final : public LayoutGroup {
public:
    std::string_view kindName() const noexcept override { return "GridLayoutGroup"; }
    Vector2 cellSize() const noexcept { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 spacing() const noexcept { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }

    // Sizes each child to a cell and fills rows of as many cells as fit, left
    // to right and then downwards.
    void ArrangeChildren() override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
};

}  // namespace engine
