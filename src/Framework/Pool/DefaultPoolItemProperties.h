#pragma once

#include "platform/engine/values/Quaternion.h"
#include "platform/engine/values/Vector3.h"

namespace OrvexGames {

// The transform values a pooled object is given back each time it is taken.
struct DefaultPoolItemProperties {
    // The anchored position (z 0) of a rectangle, else the local position.
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
    engine::Vector3 anchorMin;
    engine::Vector3 anchorMax;
    bool IsRectTransform = false;
};

}  // namespace OrvexGames
