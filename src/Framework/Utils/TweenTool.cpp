/*
 * Builds tweens for scripts and returns most of them, so that a script can loop or kill them
 * later. The usual path is the same throughout: Live rejects a nil target, Tweens makes the tween,
 * and Finish applies the ease by a rule and attaches the Lua completion. To goes its own way
 * because it animates a plain number and has no target to watch. The S-shaped moves first have
 * PreparePath fill one static array, which every call overwrites. Close clears the tween manager
 * when Lua references have to be released.
 */
#include "Framework/Utils/TweenTool.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/SpriteShapeRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/ScriptError.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrvexGames {

namespace {

// This object is built during static initialization and hands Close to the release list, which is
// why nothing else in this file calls Close.
const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::Tweens, &TweenTool::Close);

using tween::Tweens;

// How Finish treats the ease it is given. WhenNotUnset leaves the tween's own ease in place when
// the script chose none, Always passes on even Unset, and Never ignores the argument.
enum class EaseRule { WhenNotUnset, Always, Never };

// Every operation that dereferences its target goes through here first, so a nil target ends in a
// script error with no tween started.
template <class T>
T& Live(T* target) {
    if (target == nullptr) throw lua::ScriptError("The target is nil or destroyed");
    return *target;
}

// The common ending: the ease as the rule says, and a completion that runs
// onComplete in a new worker while the target still exists.
TweenTool::TweenPtr Finish(TweenTool::TweenPtr tween, engine::Object& target, const lua::Ref& onComplete,
                           tween::Ease ease, EaseRule rule) {
    // With Unset, a Move skips this call while a PunchScale makes it; with any other ease both
    // make it.
    if (rule == EaseRule::Always || (rule == EaseRule::WhenNotUnset && ease != tween::Ease::Unset)) {
        tween->SetEase(ease);
    }
    // The closure keeps a handle instead of the reference, because the target may be destroyed
    // while the tween runs and a reference would then dangle. The completion is attached even for
    // a nil callback, and the test inside makes it do nothing.
    tween->OnComplete([target = engine::Handle<engine::Object>(&target), onComplete] {
        if (target && !onComplete.IsNil()) LuaMap::RunLuaCallbackInWorker(onComplete);
    });
    return tween;
}

}  // namespace

// One buffer shared by all S-paths. A reference returned by PreparePath shows the newest path, so
// its points must be used before the next call.
std::array<engine::Vector3, 6> TweenTool::_path;

// Does nothing when there is no engine, so it can be called whether or not one exists.
void TweenTool::Close() {
    if (engine::Engine::Exists()) tween::TweenManager::Clear();
}

void TweenTool::KillAll(bool complete) { tween::TweenManager::KillAll(complete); }

void TweenTool::Kill(engine::Object* target, bool complete) { tween::TweenManager::Kill(target, complete); }

// A null tween is ignored, so a script may pass a variable that never received one.
void TweenTool::KillTween(const TweenPtr& tween, bool complete) {
    if (tween) tween->Kill(complete);
}

// The scale at the time of the call becomes the end of the pop, so the target must already have
// its full size. It is read before being set to zero; in the other order the tween would run from
// zero to zero.
TweenTool::TweenPtr TweenTool::ShowPop(engine::Transform* target, float time, const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    const Vector3 scale = t.localScale();
    t.SetLocalScale(Vector3::zero());
    return Finish(Tweens::Scale(t, scale, time), t, onComplete, ease, EaseRule::WhenNotUnset);
}

// Shrinks from the current scale and leaves the target at zero scale. A later ShowPop takes that
// zero as its end size unless the scale is set again first.
TweenTool::TweenPtr TweenTool::HidePop(engine::Transform* target, float time, const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::Scale(t, Vector3::zero(), time), t, onComplete, ease, EaseRule::WhenNotUnset);
}

TweenTool::TweenPtr TweenTool::Move(engine::Transform* target, Vector3 to, float time, const lua::Ref& onComplete,
                                    Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::Move(t, to, time), t, onComplete, ease, EaseRule::WhenNotUnset);
}

TweenTool::TweenPtr TweenTool::Scale(engine::Transform* target, Vector3 to, float time, const lua::Ref& onComplete,
                                     Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::Scale(t, to, time), t, onComplete, ease, EaseRule::WhenNotUnset);
}

// Tweens::Fade is called with the concrete renderer type, so the kind is found by casting. Any
// other renderer ends in a script error that names it, before a tween exists.
TweenTool::TweenPtr TweenTool::Fade(engine::Renderer* renderer, float to, float time, const lua::Ref& onComplete,
                                    Ease ease) {
    engine::Renderer& r = Live(renderer);
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&r)) {
        return Finish(Tweens::Fade(*sprite, to, time), r, onComplete, ease, EaseRule::WhenNotUnset);
    }
    if (auto* shape = dynamic_cast<engine::SpriteShapeRenderer*>(&r)) {
        return Finish(Tweens::Fade(*shape, to, time), r, onComplete, ease, EaseRule::WhenNotUnset);
    }
    throw lua::ScriptError("Fade takes a SpriteRenderer or a SpriteShapeRenderer, got " + r.NameAndKind());
}

TweenTool::TweenPtr TweenTool::FadeText(engine::Text* text, float to, float time, const lua::Ref& onComplete,
                                        Ease ease) {
    engine::Text& t = Live(text);
    return Finish(Tweens::Fade(t, to, time), t, onComplete, ease, EaseRule::WhenNotUnset);
}

TweenTool::TweenPtr TweenTool::FadeImage(engine::Graphic* graphic, float to, float time, const lua::Ref& onComplete,
                                         Ease ease) {
    engine::Graphic& g = Live(graphic);
    return Finish(Tweens::Fade(g, to, time), g, onComplete, ease, EaseRule::WhenNotUnset);
}

// Walks the hierarchy with an explicit stack instead of recursion. The last child pushed is taken
// first: with children A and B, B and everything below it are handled before A. The tweens are not
// returned, so they can only be stopped through their targets or with KillAll.
void TweenTool::FadeDeep(engine::GameObject* target, float to, float time, const lua::Ref& onComplete, Ease ease) {
    std::vector<engine::Handle<engine::GameObject>> stack{&Live(target)};
    lua::Ref callback = onComplete;
    while (!stack.empty()) {
        engine::GameObject* object = stack.back().Get();
        stack.pop_back();
        // The stack holds handles, so an object destroyed before its turn is skipped together with
        // its children.
        if (object == nullptr) continue;
        // An object gets at most one fade, from the first kind found in this order. The general
        // Graphic comes last, so an object with a Text is faded through FadeText. The walk goes on
        // to the children even when nothing matched.
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
            Fade(sprite, to, time, callback, ease);
        } else if (auto* text = object->GetComponent<engine::Text>()) {
            FadeText(text, to, time, callback, ease);
        } else if (auto* graphic = object->GetComponent<engine::Graphic>()) {
            FadeImage(graphic, to, time, callback, ease);
        }
        engine::Transform* transform = object->transform();
        for (int i = 0; i < transform->childCount(); ++i) stack.emplace_back(transform->GetChild(i)->gameObject());
        // Emptied after the first object, which is the target itself, so that onComplete cannot
        // run once per descendant. If the target has none of the three components, no fade carries
        // it.
        callback = lua::Ref();
    }
}

// Animates a number that lives in a shared float. The getter, the setter and the update closure
// each hold a share, so the number lasts as long as any of them and onUpdate receives its value at
// that update. There is no target, so the callbacks run without an existence check, and a nil one
// is not attached at all.
TweenTool::TweenPtr TweenTool::To(float value, float target, float time, const lua::Ref& onUpdate,
                                  const lua::Ref& onComplete) {
    auto current = std::make_shared<float>(value);
    TweenPtr made = Tweens::To([current] { return *current; }, [current](float v) { *current = v; }, target, time);
    if (!onUpdate.IsNil()) {
        made->OnUpdate([current, onUpdate] { LuaMap::RunLuaCallbackInWorker(onUpdate, *current); });
    }
    if (!onComplete.IsNil()) made->OnComplete([onComplete] { LuaMap::RunLuaCallbackInWorker(onComplete); });
    return made;
}

// Shakes equally on all three axes. Unlike ShakePosition it takes the duration before the strength
// and leaves the ease untouched.
TweenTool::TweenPtr TweenTool::Shake(engine::Transform* target, float duration, float strength, int vibrato,
                                     float randomness, const lua::Ref& onComplete) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                                        false, true),
                  t, onComplete, Ease::Unset, EaseRule::Never);
}

TweenTool::TweenPtr TweenTool::RotateBeyond360(engine::Transform* target, Vector3 rotation, float duration,
                                               const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    // Differs from Rotate only in the rotate mode handed to the tween.
    return Finish(Tweens::Rotate(t, rotation, duration, tween::RotateMode::Beyond360), t, onComplete, ease,
                  EaseRule::WhenNotUnset);
}

TweenTool::TweenPtr TweenTool::Rotate(engine::Transform* target, Vector3 rotation, float duration,
                                      const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::Rotate(t, rotation, duration, tween::RotateMode::Fast), t, onComplete, ease,
                  EaseRule::WhenNotUnset);
}

// Turns about the z axis only; the nil check, the ease and the completion all come from
// RotateBeyond360.
TweenTool::TweenPtr TweenTool::RotateBeyond360Deg(engine::Transform* target, float rotation, float duration,
                                                  const lua::Ref& onComplete, Ease ease) {
    return RotateBeyond360(target, Vector3(0, 0, rotation), duration, onComplete, ease);
}

TweenTool::TweenPtr TweenTool::RotateDeg(engine::Transform* target, float rotation, float duration,
                                         const lua::Ref& onComplete, Ease ease) {
    return Rotate(target, Vector3(0, 0, rotation), duration, onComplete, ease);
}

// Returns the same tween so that calls can be chained, and passes a null one straight through.
TweenTool::TweenPtr TweenTool::SetLoops(const TweenPtr& tween, int loops, tween::LoopType type) {
    if (tween) tween->SetLoops(loops, type);
    return tween;
}

// The three punches and three of the shakes use EaseRule::Always, so even an Unset ease is written
// to the tween.
TweenTool::TweenPtr TweenTool::PunchPosition(engine::Transform* target, Vector3 punch, float duration, int vibrato,
                                             float elasticity, const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::PunchPosition(t, punch, duration, vibrato, elasticity), t, onComplete, ease,
                  EaseRule::Always);
}

TweenTool::TweenPtr TweenTool::PunchRotate(engine::Transform* target, Vector3 punch, float duration, int vibrato,
                                           float elasticity, const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::PunchRotation(t, punch, duration, vibrato, elasticity), t, onComplete, ease,
                  EaseRule::Always);
}

TweenTool::TweenPtr TweenTool::PunchScale(engine::Transform* target, Vector3 punch, float duration, int vibrato,
                                          float elasticity, const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::PunchScale(t, punch, duration, vibrato, elasticity), t, onComplete, ease,
                  EaseRule::Always);
}

// The duration comes after the randomness here, while Tweens takes it first, so the arguments are
// reordered in the call.
TweenTool::TweenPtr TweenTool::ShakePosition(engine::Transform* target, float strength, int vibrato,
                                             float randomness, float duration, const lua::Ref& onComplete,
                                             Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                                        false, true),
                  t, onComplete, ease, EaseRule::Always);
}

TweenTool::TweenPtr TweenTool::ShakeRotation(engine::Transform* target, float strength, int vibrato,
                                             float randomness, float duration, const lua::Ref& onComplete,
                                             Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                                        true),
                  t, onComplete, ease, EaseRule::Always);
}

TweenTool::TweenPtr TweenTool::ShakeScale(engine::Transform* target, float strength, int vibrato, float randomness,
                                          float duration, const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    return Finish(Tweens::ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, true),
                  t, onComplete, ease, EaseRule::Always);
}

// Lays out two curved legs, start to m and m to the end, as two groups of three: the point to
// reach, then two control points. For start (0,0,0), end (10,0,0), crossPoint 0.5, angle 90 and
// magnitudes 2, 3, 4, the result is (5,0,0), (0,2,0), (5,3,0), (10,0,0), (5,-3,0), (10,-4,0). The
// first leg bends upward and the second downward, which makes the S. Numbers after the third are
// ignored.
const std::array<engine::Vector3, 6>& TweenTool::PreparePath(Vector3 start, Vector3 to, float crossPoint,
                                                             float angleDegrees,
                                                             const std::vector<float>& normalsMagnitude) {
    if (normalsMagnitude.size() < 3) {
        throw lua::ScriptError("normalsMagnitude must hold three numbers, got " +
                               std::to_string(normalsMagnitude.size()));
    }
    const Vector3 v = to - start;
    const float d = v.magnitude();
    // When start and end nearly coincide there is no direction to divide out. A zero vector avoids
    // the division and drops the control points onto the points they belong to.
    const Vector3 u = d > 0.00001f ? v / d : Vector3::zero();
    // crossPoint is a fraction of the way: 0 gives the start, 1 the end, and other values are not
    // clamped.
    const Vector3 m = start + v * crossPoint;
    // Turns about the z axis, x toward y.
    auto turn = [](Vector3 w, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        return Vector3(w.x * c - w.y * s, w.x * s + w.y * c, w.z);
    };
    // Puts the control points around m at a right angle to the line, on the side toward which the
    // angle turns. An angle of exactly 0 takes the negative side.
    const float e = angleDegrees > 0 ? 90.0f : -90.0f;
    // The two control points around m are mirror images, sharing one magnitude, so the curve
    // passes through m without a kink. The last one turns the reversed direction by the same
    // angle, which places it on the opposite side of the line from the first.
    _path = {m,
             start + turn(u, angleDegrees) * normalsMagnitude[0],
             m + turn(u, e) * normalsMagnitude[1],
             to,
             m - turn(u, e) * normalsMagnitude[1],
             to + turn(-u, angleDegrees) * normalsMagnitude[2]};
    return _path;
}

// Start and end are world positions. The start is read at the call, and a list of fewer than three
// magnitudes throws before any tween is made.
TweenTool::TweenPtr TweenTool::SMove(engine::Transform* target, Vector3 to, float crossPoint, float angleDegrees,
                                     const std::vector<float>& normalsMagnitude, float duration,
                                     const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    const auto& path = PreparePath(t.position(), to, crossPoint, angleDegrees, normalsMagnitude);
    return Finish(Tweens::Path(t, {path.begin(), path.end()}, duration, false), t, onComplete, ease,
                  EaseRule::Always);
}

// The same curve in the parent's space: the start is the local position, `to` must be local as
// well, and the last argument of Path is true instead of false.
TweenTool::TweenPtr TweenTool::SMoveLocal(engine::Transform* target, Vector3 to, float crossPoint,
                                          float angleDegrees, const std::vector<float>& normalsMagnitude,
                                          float duration, const lua::Ref& onComplete, Ease ease) {
    engine::Transform& t = Live(target);
    const auto& path = PreparePath(t.localPosition(), to, crossPoint, angleDegrees, normalsMagnitude);
    return Finish(Tweens::Path(t, {path.begin(), path.end()}, duration, true), t, onComplete, ease,
                  EaseRule::Always);
}

}  // namespace OrvexGames
