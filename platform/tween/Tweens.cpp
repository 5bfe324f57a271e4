/*
 * Builds the ready-made tweens and starts them. Apart from Sequence, each public function picks a
 * tweener, gives it a way to read and write one value, and passes it through Made or Played, which
 * puts it in the manager's list. Tweeners built from callables go through Made, which sets the
 * target (none for To) that Goto checks at each update; those built from the component itself go
 * straight to Played. Nothing moves before the manager's next update, so a caller can still set
 * ease, loops or delay on the result.
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/tween/JumpTweener.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/RotationTweener.h"
#include "platform/tween/ShakeTweener.h"

namespace tween {

namespace {

using engine::Vector3;
using Handle = engine::Handle<engine::Transform>;

// Getters and setters of a transform's values, holding it weakly: a tween
// never writes once its target is gone.
std::function<Vector3()> GetPosition(Handle t) {
    // The handle is followed without a test. The tween's target must therefore be the same
    // transform, so that Goto kills the tween instead of calling this once it is gone.
    return [t] { return t->position(); };
}
std::function<void(Vector3)> SetPosition(Handle t) {
    return [t](Vector3 v) { t->SetPosition(v); };
}
// Read and written relative to the parent, so the parent's own movement still carries the object
// while such a tween plays.
std::function<Vector3()> GetLocalPosition(Handle t) {
    return [t] { return t->localPosition(); };
}
std::function<void(Vector3)> SetLocalPosition(Handle t) {
    return [t](Vector3 v) { t->SetLocalPosition(v); };
}
std::function<Vector3()> GetEuler(Handle t) {
    return [t] { return t->eulerAngles(); };
}
std::function<void(Vector3)> SetEuler(Handle t) {
    return [t](Vector3 v) { t->SetEulerAngles(v); };
}
std::function<Vector3()> GetLocalEuler(Handle t) {
    return [t] { return t->localEulerAngles(); };
}
std::function<void(Vector3)> SetLocalEuler(Handle t) {
    return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
}

std::function<Vector3()> GetScale(Handle t) {
    return [t] { return t->localScale(); };
}
std::function<void(Vector3)> SetScale(Handle t) {
    return [t](Vector3 v) { t->SetLocalScale(v); };
}

// The anchored position with the local z.
Vector3 AnchoredPosition3D(const engine::RectTransform& r) {
    return Vector3(r.anchoredPosition(), r.localPosition().z);
}
void SetAnchoredPosition3D(engine::RectTransform& r, Vector3 v) {
    r.SetAnchoredPosition(v.xy());
    // Read after the anchored position is set, so the x and y written back with the new z are the
    // current ones; a copy taken earlier could put the old ones back.
    Vector3 local = r.localPosition();
    local.z = v.z;
    r.SetLocalPosition(local);
}

}  // namespace

std::shared_ptr<Tweener> Tweens::Made(std::shared_ptr<Tweener> tween, engine::Object* target) {
    // Set before the tween is listed, so kills by target can find it from the moment it plays.
    tween->SetTarget(target);
    return Played(std::move(tween));
}

std::shared_ptr<Tweener> Tweens::Played(std::shared_ptr<Tweener> tween) {
    // The list takes a share of its own, so the tween plays on if the caller drops the returned
    // pointer.
    TweenManager::Play(tween);
    return tween;
}

std::shared_ptr<Sequence> Tweens::Sequence() {
    // Qualified because a plain Sequence here names this member function. The new sequence is
    // empty and has length 0, which Goto takes as done, so it must be filled before the manager's
    // next update or it completes and is killed.
    auto sequence = std::make_shared<tween::Sequence>();
    TweenManager::Play(sequence);
    return sequence;
}

std::shared_ptr<Tweener> Tweens::Move(engine::Transform& transform, Vector3 to, float duration) {
    using T = engine::Transform;
    // The accessors are template arguments, fixed at compile time, so no std::function is made
    // here and the transform itself is passed along.
    return Played(
        std::make_shared<PropertyTweener<Vector3, T, &T::position, &T::SetPosition>>(transform, to, duration));
}

std::shared_ptr<Tweener> Tweens::LocalMove(engine::Transform& transform, Vector3 to, float duration) {
    using T = engine::Transform;
    return Played(
        std::make_shared<PropertyTweener<Vector3, T, &T::localPosition, &T::SetLocalPosition>>(transform, to,
                                                                                               duration));
}

std::shared_ptr<Tweener> Tweens::Jump(engine::Transform& transform, Vector3 to, float power, int jumps,
                                    float duration) {
    // &transform serves twice: turned into a handle for each accessor, and as the target.
    return Made(std::make_shared<JumpTweener>(GetPosition(&transform), SetPosition(&transform), to, power, jumps,
                                              duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::LocalJump(engine::Transform& transform, Vector3 to, float power, int jumps,
                                         float duration) {
    // Both accessors must come from the same space: a local start written as a world position
    // would make the object leap whenever its parent is away from the origin.
    return Made(std::make_shared<JumpTweener>(GetLocalPosition(&transform), SetLocalPosition(&transform), to, power,
                                              jumps, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::Rotate(engine::Transform& transform, Vector3 eulerAngles, float duration,
                                      RotateMode mode) {
    // Goes through Euler angles in world space; how the turn is taken is left to RotationTweener
    // through `mode`.
    return Made(std::make_shared<RotationTweener>(GetEuler(&transform), SetEuler(&transform), eulerAngles, mode,
                                                  duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::LocalRotate(engine::Transform& transform, Vector3 eulerAngles, float duration,
                                           RotateMode mode) {
    return Made(std::make_shared<RotationTweener>(GetLocalEuler(&transform), SetLocalEuler(&transform), eulerAngles,
                                                  mode, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::Scale(engine::Transform& transform, Vector3 to, float duration) {
    using T = engine::Transform;
    return Played(
        std::make_shared<PropertyTweener<Vector3, T, &T::localScale, &T::SetLocalScale>>(transform, to, duration));
}

std::shared_ptr<Tweener> Tweens::AnchorPos(engine::RectTransform& rect, engine::Vector2 to, float duration) {
    using R = engine::RectTransform;
    return Played(std::make_shared<PropertyTweener<engine::Vector2, R, &R::anchoredPosition, &R::SetAnchoredPosition>>(
        rect, to, duration));
}

std::shared_ptr<Tweener> Tweens::AnchorPos3D(engine::RectTransform& rect, Vector3 to, float duration) {
    // Free functions take the place of member accessors here, as x and y come from one property
    // and z from another.
    return Played(std::make_shared<PropertyTweener<Vector3, engine::RectTransform, &AnchoredPosition3D,
                                                   &SetAnchoredPosition3D>>(rect, to, duration));
}

std::shared_ptr<Tweener> Tweens::Path(engine::Transform& transform, std::vector<Vector3> waypoints, float duration,
                                    bool local, int subdivisions) {
    Handle t(&transform);
    // Both branches of each choice have the same std::function type, so one tweener serves world
    // and local space. Getter and setter must follow the same flag. PathTweener takes
    // `subdivisions` before `duration`, unlike this function.
    return Made(std::make_shared<PathTweener>(local ? GetLocalPosition(t) : GetPosition(t),
                                              local ? SetLocalPosition(t) : SetPosition(t), std::move(waypoints),
                                              subdivisions, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::PunchPosition(engine::Transform& transform, Vector3 punch, float duration,
                                             int vibrato, float elasticity) {
    return Made(std::make_shared<PunchTweener>(GetLocalPosition(&transform), SetLocalPosition(&transform), punch,
                                               vibrato, elasticity, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::PunchRotation(engine::Transform& transform, Vector3 punch, float duration,
                                             int vibrato, float elasticity) {
    return Made(std::make_shared<PunchTweener>(GetLocalEuler(&transform), SetLocalEuler(&transform), punch, vibrato,
                                               elasticity, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::PunchScale(engine::Transform& transform, Vector3 punch, float duration, int vibrato,
                                          float elasticity) {
    // The punch is in units of scale, so its effect depends on the present one: 0.2 is a fifth of
    // scale 1 but a tenth of scale 2.
    return Made(std::make_shared<PunchTweener>(GetScale(&transform), SetScale(&transform), punch, vibrato,
                                               elasticity, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::ShakePosition(engine::Transform& transform, float duration, Vector3 strength,
                                             int vibrato, float randomness, bool snapping, bool fadeOut) {
    // ShakeTweener reads the position when it begins, not now, so a delayed shake swings around
    // wherever the object is by then.
    return Made(std::make_shared<ShakeTweener>(GetLocalPosition(&transform), SetLocalPosition(&transform), strength,
                                               vibrato, randomness, snapping, fadeOut, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::ShakeRotation(engine::Transform& transform, float duration, Vector3 strength,
                                             int vibrato, float randomness, bool fadeOut) {
    // Snapping is fixed to false, so the angles keep their fractions.
    return Made(std::make_shared<ShakeTweener>(GetLocalEuler(&transform), SetLocalEuler(&transform), strength,
                                               vibrato, randomness, false, fadeOut, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::ShakeScale(engine::Transform& transform, float duration, Vector3 strength,
                                          int vibrato, float randomness, bool fadeOut) {
    // Snapping must stay off: rounding would turn a scale of 1.3 into 1 and 0.4 into 0. A strength
    // of 0.5 around scale 1 stays between 0.5 and 1.5.
    return Made(std::make_shared<ShakeTweener>(GetScale(&transform), SetScale(&transform), strength, vibrato,
                                               randomness, false, fadeOut, duration),
                &transform);
}

std::shared_ptr<Tweener> Tweens::ShakeAnchorPos(engine::RectTransform& rect, float duration, Vector3 strength,
                                              int vibrato, float randomness, bool snapping, bool fadeOut) {
    // The helpers above take handles to a Transform and do not cover the anchored position, so
    // this one needs a handle of its own type.
    engine::Handle<engine::RectTransform> r(&rect);
    // z is zeroed in the strength and dropped by xy() on writing, so a strength of (10, 5, 3) acts
    // as (10, 5, 0).
    return Made(std::make_shared<ShakeTweener>([r] { return Vector3(r->anchoredPosition()); },
                                               [r](Vector3 v) { r->SetAnchoredPosition(v.xy()); },
                                               Vector3{strength.x, strength.y, 0}, vibrato, randomness, snapping,
                                               fadeOut, duration),
                &rect);
}

std::shared_ptr<Tweener> Tweens::Volume(engine::AudioSource& source, float to, float duration) {
    using A = engine::AudioSource;
    return Played(std::make_shared<PropertyTweener<float, A, &A::volume, &A::SetVolume>>(source, to, duration));
}

std::shared_ptr<Tweener> Tweens::To(std::function<float()> get, std::function<void(float)> set, float to,
                                  float duration) {
    // With no target, Goto has no object to check and a kill by target passes the tween over, so
    // whatever the callables refer to must stay valid until the tween completes or is killed.
    return Made(std::make_shared<ValueTweener<float>>(std::move(get), std::move(set), to, duration), nullptr);
}

std::shared_ptr<Tweener> Tweens::To(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                                  engine::Color to, float duration) {
    return Made(std::make_shared<ValueTweener<engine::Color>>(std::move(get), std::move(set), to, duration),
                nullptr);
}

}  // namespace tween
