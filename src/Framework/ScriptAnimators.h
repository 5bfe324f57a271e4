#pragma once

namespace engine {
class Animator;
}

// The script functions that drive animators: play a state by its name's hash
// ("Animator.StringToHash"), rebind, advance at once and set the speed.
class ScriptAnimators {
public:
    static void PlayAnimator(engine::Animator& animator, int stateHash, int layer, float normalizedTime);
    static void RebindAnimator(engine::Animator& animator);
    static void UpdateAnimator(engine::Animator& animator, float seconds);
    static void SetAnimatorSpeed(engine::Animator& animator, float speed);
};
