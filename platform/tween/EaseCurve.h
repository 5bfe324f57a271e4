#pragma once

#include "platform/tween/Ease.h"

namespace tween {

// The value of an ease curve at progress t in [0, 1].
class EaseCurve {
public:
    // What a tween eases by until one is set, and what Unset evaluates as.
    static constexpr Ease kDefault = Ease::OutQuad;
    static float Evaluate(Ease ease, float t);
};

}  // namespace tween
