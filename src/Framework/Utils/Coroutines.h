#pragma once

#include <functional>

#include "platform/engine/frame/Routine.h"

namespace OrvexGames {

// Engine routines run one after another, as one new routine that the caller
// starts on a component; the routines handed over run under that component.
// Building a chain starts nothing.
class Coroutines {
public:
    // c2 starts once c1 has ended; the chain ends when c2 has.
    static engine::Routine Chain(engine::Routine c1, engine::Routine c2);
    // c2 is called once, after c1 has ended: inside the call that starts the
    // chain when c1 has nothing to wait for, else in the frame c1 ends.
    static engine::Routine Chain(engine::Routine c1, std::function<void()> c2);
};

}  // namespace OrvexGames
