/*
 * Scales fractional units to whole ticks; halves round away from zero.
 */
#include "platform/engine/values/TimeSpan.h"

#include <cmath>

namespace engine {

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    return TimeSpan(std::llround(value * static_cast<double>(ticksPerUnit)));
}

}  // namespace engine
