#pragma once

#include "platform/engine/values/Vector2.h"

// A brush stamped along the stroke, every MinDistBetweenPlots canvas units.
class IPlotBrush {
public:
    virtual ~IPlotBrush() = default;
    virtual int MinDistBetweenPlots() const = 0;
    virtual void Plot(engine::Vector2 pt) = 0;
};
