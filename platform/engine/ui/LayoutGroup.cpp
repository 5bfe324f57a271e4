/*
 * Finds the rectangles a layout pass works on, the group's own and its children's, by downcasting
 * scene transforms.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::Area() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> children;
    const Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(own->GetChild(i));
        // A child with a plain Transform gives nullptr in the cast and is left out, so the result
        // holds no null pointers.
        if (child != nullptr && child->gameObject()->activeSelf()) children.push_back(child);
    }
    return children;
}

}  // namespace engine
