#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/scene/Object.h"
#include "platform/tween/Tween.h"

namespace tween {

// The tweens that play by themselves in the live engine, advanced once per
// frame on scaled time by a component on the hidden object "[Tweens]".
// Tweens made during a frame's update first move in the next one.
class TweenManager {
public:
    static constexpr const char* kRunnerName = "[Tweens]";

    // Makes `tween` play from the next update on.
    static void Play(const std::shared_ptr<Tween>& tween);
    // Advances every playing tween by `seconds`; completed ones are killed.
    static void Update(float seconds);
    // Returns how many were killed.
    static int KillAll(bool complete);
    // The playing tweens whose target is `target` (not those inside sequences).
    static int Kill(const engine::Object* target, bool complete);
    // Lets go of every playing tween without running its callbacks (when the
    // callbacks' owner, such as a script state, goes away first).
    static void Clear();
    // Playing tweens, those killed this frame not counted.
    static std::size_t playingCount();
};

}  // namespace tween
