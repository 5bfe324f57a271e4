/*
 * Places active children one after another from the top left corner inside the padding, moving a
 * cursor by each child's size plus the spacing; sizes are read, not changed.
 */
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/scene/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    const RectTransform* area = Area();
    if (area == nullptr) return;
    const Rect own = area->rect();
    const float left = own.xMin() + static_cast<float>(padding().left);
    const float top = own.yMax() - static_cast<float>(padding().top);
    float cursor = IsVertical() ? top : left;
    for (RectTransform* child : ActiveChildren()) {
        const Vector2 size = child->rect().size();
        const Vector2 pivot = child->pivot();
        const float z = child->localPosition().z;
        if (IsVertical()) {
            // From cursor 0, a height of 40 with pivot 0.5 gives y = -20, and spacing 10 then
            // moves the cursor to -50.
            child->SetLocalPosition({left + size.x * pivot.x, cursor - size.y * (1 - pivot.y), z});
            cursor -= size.y + spacing();
        } else {
            child->SetLocalPosition({cursor + size.x * pivot.x, top - size.y * (1 - pivot.y), z});
            cursor += size.x + spacing();
        }
    }
}

}  // namespace engine
