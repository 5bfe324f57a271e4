#pragma once

#include "platform/tween/Tween.h"

namespace tween {

// A tween of one value of one thing (a position, a colour, a number), as
// opposed to a sequence of tweens.
class Tweener : public Tween {
protected:
    using Tween::Tween;
};

}  // namespace tween
