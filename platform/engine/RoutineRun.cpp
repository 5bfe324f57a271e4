/*
 * Keeps the destructor out of line, where RoutineSteps.h is included.
 */
#include "platform/engine/RoutineRun.h"

#include "platform/engine/RoutineSteps.h"

namespace engine {

RoutineRun::~RoutineRun() = default;

}  // namespace engine
