#pragma once

#include "platform/engine/frame/Engine.h"
#include "support/ShellLua.h"

namespace testing_support {

// The shell's Lua state with the content's workers, and a live engine whose
// real-time clock the test steers, fresh for each test; the timer service
// starts anew with each.
class ShellEngine : public ShellLua {
protected:
    ShellEngine();
    ~ShellEngine() override;

    // One frame of `seconds`, which pass on the real-time clock too.
    void Frame(float seconds);
    void Frames(int count, float seconds);

    engine::Engine engine;
    double realTime = 0;
};

}  // namespace testing_support
