#pragma once

#include "platform/engine/frame/Wait.h"

namespace engine {

// A routine written as a state machine: each resumption calls Step once, which
// does one step of work and says what to wait for before the next one
// (Wait::Done() when finished). Throwing from Step ends the routine; the engine
// logs the error.
class RoutineSteps {
public:
    virtual ~RoutineSteps() = default;
    virtual Wait Step() = 0;
};

}  // namespace engine
