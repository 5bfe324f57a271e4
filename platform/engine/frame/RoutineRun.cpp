/*
 * Defines the destructor where RoutineSteps is complete, as its unique_ptr member needs.
 */
#include "platform/engine/frame/RoutineRun.h"

#include "platform/engine/frame/RoutineSteps.h"

namespace engine {

RoutineRun::~RoutineRun() = default;

}  // namespace engine
