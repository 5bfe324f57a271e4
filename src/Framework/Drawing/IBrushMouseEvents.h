#pragma once

#include "platform/engine/values/Vector2.h"

// A brush told of the pointer's press, drag and release, in canvas space.
class IBrushMouseEvents {
public:
    virtual ~IBrushMouseEvents() = default;
    virtual void MouseDown(engine::Vector2 pt) = 0;
    virtual void MouseDrag(engine::Vector2 pt) = 0;
    virtual void MouseUp(engine::Vector2 pt) = 0;
};
