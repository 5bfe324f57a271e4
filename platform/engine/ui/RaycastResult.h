#pragma once

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"

namespace engine {

// One UI element under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    // The sorting order of the canvas it sorts in, and its place in that
    // canvas's drawing order (higher draws on top).
    int sortingOrder = 0;
    int depth = 0;
};

}  // namespace engine
