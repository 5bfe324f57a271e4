#pragma once

#include "platform/engine/scene/Component.h"

namespace engine {

// The scripts' typed getters ("getRectTransform" and the like): the component
// of kind T on the same object as `component`, or nil (a destroyed component
// has none).
template <class T>
T* GetSiblingComponent(Component* component) {
    return component != nullptr ? component->GetComponent<T>() : nullptr;
}

}  // namespace engine
