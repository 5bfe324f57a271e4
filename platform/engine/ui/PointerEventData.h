#pragma once

#include "platform/engine/values/Vector2.h"

namespace engine {

// What a pointer event tells its receiver, in screen pixels.
struct PointerEventData {
    Vector2 position;
    // The pointer's movement since the previous event of the same press.
    Vector2 delta;
    // Where the press began.
    Vector2 pressPosition;
};

}  // namespace engine
