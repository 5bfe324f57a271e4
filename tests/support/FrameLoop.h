#pragma once

#include <functional>

namespace testing_support {

// Runs `frame` until `done` holds, at most maxFrames times; false when it never held.
// Frames that wait for the network do so inside `frame` (HttpClient::WaitForActivity).
bool RunFramesUntil(const std::function<void()>& frame, const std::function<bool()>& done, int maxFrames = 500);

}  // namespace testing_support
