#pragma once

#include "platform/engine/values/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangles.
class RectTransformUtility {
public:
    // The point of the rectangle's plane under a screen point (pixels from the
    // lower left corner), in the rectangle's local space. Seen through `camera`,
    // the ray starts at its near plane; without one (an overlay canvas) screen
    // and world space agree and the ray runs along the world's forward axis.
    // False, with (0, 0), when the ray runs along the plane or the plane lies
    // behind the ray's start.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
};

}  // namespace engine
