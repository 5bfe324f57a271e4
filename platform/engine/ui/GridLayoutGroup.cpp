/*
 * Lays active children out in equal cells, row by row from the top left corner inside the padding,
 * with the column count derived from the rectangle's width.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/RectTransform.h"

namespace engine {

void GridLayoutGroup::ArrangeChildren() {
    const RectTransform* area = Area();
    if (area == nullptr) return;
    const Rect own = area->rect();
    const Vector2 step = cellSize_ + spacing_;
    // One spacing is added because the last column needs none after it: width 320 without padding,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns.
    const float room = own.width - static_cast<float>(padding().horizontal()) + spacing_.x;
    const int columns = step.x > 0 ? std::max(1, static_cast<int>(std::floor(room / step.x))) : 1;
    const float left = own.xMin() + static_cast<float>(padding().left);
    const float top = own.yMax() - static_cast<float>(padding().top);
    int index = 0;
    for (RectTransform* child : ActiveChildren()) {
        // The anchors' share of the size stays; the rest makes up the cell.
        child->SetSizeDelta(cellSize_ - Vector2::Scale(own.size(), child->anchorMax() - child->anchorMin()));
        const Vector2 pivot = child->pivot();
        const float column = static_cast<float>(index % columns);
        const float row = static_cast<float>(index / columns);
        // Positions the pivot, hence the offsets from the cell's left and top edges.
        child->SetLocalPosition({left + column * step.x + cellSize_.x * pivot.x,
                                 top - row * step.y - cellSize_.y * (1 - pivot.y), child->localPosition().z});
        ++index;
    }
}

}  // namespace engine
