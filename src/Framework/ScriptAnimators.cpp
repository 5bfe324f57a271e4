/*
 * Passes script calls on to the animator with their arguments unchanged, without checking ranges.
 * The animator is taken by reference, so the caller must already hold an existing one.
 */
#include "Framework/ScriptAnimators.h"

#include "platform/engine/fx/Animator.h"

void ScriptAnimators::PlayAnimator(engine::Animator& animator, int stateHash, int layer, float normalizedTime) {
    animator.PlayByHash(stateHash, layer, normalizedTime);
}

void ScriptAnimators::RebindAnimator(engine::Animator& animator) { animator.Rebind(); }

void ScriptAnimators::UpdateAnimator(engine::Animator& animator, float seconds) { animator.Advance(seconds); }

void ScriptAnimators::SetAnimatorSpeed(engine::Animator& animator, float speed) { animator.SetSpeed(speed); }
