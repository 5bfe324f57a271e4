/*
 * Asks for the condition before each frame and once more after the last.
 */
#include "support/FrameLoop.h"

namespace testing_support {

bool RunFramesUntil(const std::function<void()>& frame, const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
}

}  // namespace testing_support
