/*
 * Starts single tweens on engine objects for scripts and hands none of them back. A call first
 * checks its target, then builds the tween through Tweens, and where the signature has them adds
 * an ease and a Lua completion. No state is kept here: once started, a tween can be reached from
 * this class only through its transform, by DOKill. DOKill is also the one method that passes its
 * pointer on without the nil check.
 */
#include "Framework/Utils/TweenShortcuts.h"

#include <memory>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/lua/ScriptError.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrvexGames {

namespace {

using tween::Tweens;

// Turns a null pointer into a script error before any tween is built, so the code after it can
// work with a plain reference.
template <class T>
T& Live(T* target) {
    if (target == nullptr) throw lua::ScriptError("The target is nil or destroyed");
    return *target;
}

// The closure holds its own copy of the Lua reference, since the caller's may be gone by the time
// the tween completes. The handle is tested at completion, not at the start, because the transform
// can be destroyed in between; a nil callback is skipped there too.
void RunOnComplete(tween::Tween& tween, engine::Transform& transform, const lua::Ref& onComplete) {
    tween.OnComplete([transform = engine::Handle<engine::Transform>(&transform), onComplete] {
        if (transform && !onComplete.IsNil()) LuaMap::RunLuaCallbackInWorker(onComplete);
    });
}

}  // namespace

void TweenShortcuts::DOJump(engine::Transform* transform, Vector3 to, float jumpPower, int numOfJumps, float time,
                            const lua::Ref& OnComplete, std::optional<tween::Ease> ease) {
    engine::Transform& t = Live(transform);
    auto jump = Tweens::Jump(t, to, jumpPower, numOfJumps, time);
    // An omitted ease is still set, as Unset, unlike in DOMove, which never touches the ease.
    jump->SetEase(ease.value_or(tween::Ease::Unset));
    RunOnComplete(*jump, t, OnComplete);
}

void TweenShortcuts::DOMove(engine::Transform* transform, Vector3 to, float time, const lua::Ref& OnComplete) {
    engine::Transform& t = Live(transform);
    // The pointer returned by Move is a temporary that lives until the end of this statement, long
    // enough to attach the completion.
    RunOnComplete(*Tweens::Move(t, to, time), t, OnComplete);
}

void TweenShortcuts::DOLocalJump(engine::Transform* transform, Vector3 to, float jumpPower, int numOfJumps,
                                 float time, const lua::Ref& OnComplete, std::optional<tween::Ease> ease) {
    engine::Transform& t = Live(transform);
    auto jump = Tweens::LocalJump(t, to, jumpPower, numOfJumps, time);
    jump->SetEase(ease.value_or(tween::Ease::Unset));
    RunOnComplete(*jump, t, OnComplete);
}

void TweenShortcuts::DOLocalMove(engine::Transform* transform, Vector3 to, float time, const lua::Ref& OnComplete,
                                 std::optional<tween::Ease> ease) {
    engine::Transform& t = Live(transform);
    auto move = Tweens::LocalMove(t, to, time);
    move->SetEase(ease.value_or(tween::Ease::Unset));
    RunOnComplete(*move, t, OnComplete);
}

// An omitted vibrato or elasticity counts as 1. Elasticity arrives as an integer and is widened to
// float for the tween, so scripts can pass whole steps only.
void TweenShortcuts::DOPunchScale(engine::Transform* transform, Vector3 punch, float duration,
                                  std::optional<int> vibrato, std::optional<int> elasticity) {
    Tweens::PunchScale(Live(transform), punch, duration, vibrato.value_or(1),
                       static_cast<float>(elasticity.value_or(1)));
}

void TweenShortcuts::DORotate(engine::Transform* transform, Vector3 rotation, float duration) {
    Tweens::Rotate(Live(transform), rotation, duration, tween::RotateMode::Fast);
}

void TweenShortcuts::DOPunchRotation(engine::Transform* transform, Vector3 punch, float duration,
                                     std::optional<int> vibrato, std::optional<int> elasticity,
                                     const lua::Ref& onComplete) {
    engine::Transform& t = Live(transform);
    auto punchTween =
        Tweens::PunchRotation(t, punch, duration, vibrato.value_or(1), static_cast<float>(elasticity.value_or(1)));
    RunOnComplete(*punchTween, t, onComplete);
}

void TweenShortcuts::DOAnchorPos3D(engine::RectTransform* rect, Vector3 to, float duration) {
    Tweens::AnchorPos3D(Live(rect), to, duration);
}

void TweenShortcuts::DOFade(engine::Image* image, float to, float duration) { Tweens::Fade(Live(image), to, duration); }

void TweenShortcuts::DOShakeAnchorPos(engine::RectTransform* rect, float duration, Vector3 strength, int vibrato,
                                      float randomness, bool snapping, bool fadeOut) {
    Tweens::ShakeAnchorPos(Live(rect), duration, strength, vibrato, randomness, snapping, fadeOut);
}

void TweenShortcuts::DOKill(engine::Transform* transform) { tween::TweenManager::Kill(transform, true); }

}  // namespace OrvexGames
