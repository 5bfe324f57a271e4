/*
 * The way to make tweens: static functions that build one, start it and return a shared pointer,
 * through which the caller can chain settings, add it to a sequence or kill it early. A tween
 * joined to a sequence stops playing by itself, since the manager skips nested ones. Fade and
 * Color are templates over whatever has a colour, so their bodies are here and end in the same
 * private Made as the others built from callables.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Color.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"

namespace tween {

// Something with a colour to tween: sprite and sprite-shape renderers, UI graphics and texts.
template <class C>
concept Tinted = std::derived_from<C, engine::Object> && requires(C& c, engine::Color color) {
    { c.color() } -> std::convertible_to<engine::Color>;
    // Whatever it returns will do, as only the call itself is required.
    c.SetColor(color);
};

// The tweens of the library, each made playing with the component (or the
// object) it changes as its target. Components must be live when passed.
class Tweens {
public:
    // Has no target until SetTarget is called on it, so until then kills by target pass it over.
    static std::shared_ptr<tween::Sequence> Sequence();

    // Positions, world or local; jumps hop `jumps` times `power` high.
    static std::shared_ptr<Tweener> Move(engine::Transform& transform, engine::Vector3 to, float duration);
    // Here `to` is in the parent's space: under a parent at (5, 0, 0), neither turned nor scaled,
    // (1, 0, 0) ends at world (6, 0, 0).
    static std::shared_ptr<Tweener> LocalMove(engine::Transform& transform, engine::Vector3 to, float duration);
    static std::shared_ptr<Tweener> Jump(engine::Transform& transform, engine::Vector3 to, float power, int jumps,
                                       float duration);
    static std::shared_ptr<Tweener> LocalJump(engine::Transform& transform, engine::Vector3 to, float power, int jumps,
                                            float duration);
    static std::shared_ptr<Tweener> Rotate(engine::Transform& transform, engine::Vector3 eulerAngles, float duration,
                                         RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<Tweener> LocalRotate(engine::Transform& transform, engine::Vector3 eulerAngles,
                                              float duration, RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<Tweener> Scale(engine::Transform& transform, engine::Vector3 to, float duration);
    // Leaves z alone; AnchorPos3D is the one that moves it.
    static std::shared_ptr<Tweener> AnchorPos(engine::RectTransform& rect, engine::Vector2 to, float duration);
    // The anchored position with the local z.
    static std::shared_ptr<Tweener> AnchorPos3D(engine::RectTransform& rect, engine::Vector3 to, float duration);
    // Through cubic Bezier segments (see PathTweener), in world or local space.
    static std::shared_ptr<Tweener> Path(engine::Transform& transform, std::vector<engine::Vector3> waypoints,
                                       float duration, bool local, int subdivisions = 10);

    // Punches and shakes take their size and length in opposite order: `punch` before `duration`
    // here, `duration` before `strength` in the shakes.
    static std::shared_ptr<Tweener> PunchPosition(engine::Transform& transform, engine::Vector3 punch, float duration,
                                                int vibrato, float elasticity);
    static std::shared_ptr<Tweener> PunchRotation(engine::Transform& transform, engine::Vector3 punch, float duration,
                                                int vibrato, float elasticity);
    static std::shared_ptr<Tweener> PunchScale(engine::Transform& transform, engine::Vector3 punch, float duration,
                                             int vibrato, float elasticity);
    // `vibrato` counts shakes per second: 20 over 1.5 seconds makes 30, the last one leading back
    // to the start. `randomness` is held between 0 and 180; at 0 each turn is exactly half a
    // circle, so the object swings along one line.
    static std::shared_ptr<Tweener> ShakePosition(engine::Transform& transform, float duration,
                                                engine::Vector3 strength, int vibrato, float randomness,
                                                bool snapping, bool fadeOut);
    static std::shared_ptr<Tweener> ShakeRotation(engine::Transform& transform, float duration,
                                                engine::Vector3 strength, int vibrato, float randomness,
                                                bool fadeOut);
    // Without `fadeOut` the offsets keep their full size until the last stretch, which leads back
    // to the starting scale.
    static std::shared_ptr<Tweener> ShakeScale(engine::Transform& transform, float duration, engine::Vector3 strength,
                                             int vibrato, float randomness, bool fadeOut);
    // Shakes the anchored position's x and y.
    static std::shared_ptr<Tweener> ShakeAnchorPos(engine::RectTransform& rect, float duration,
                                                 engine::Vector3 strength, int vibrato, float randomness,
                                                 bool snapping, bool fadeOut);

    static std::shared_ptr<Tweener> Volume(engine::AudioSource& source, float to, float duration);

    template <Tinted C>
    static std::shared_ptr<Tweener> Fade(C& tinted, float alpha, float duration) {
        // Typed C rather than Object, so that the lambdas can reach color() and SetColor().
        engine::Handle<C> handle(&tinted);
        return Made(std::make_shared<ValueTweener<float>>(
                        [handle] { return handle->color().a; },
                        [handle](float a) {
                            // Read anew at each step, so red, green and blue keep whatever else
                            // changed them meanwhile and only alpha is forced.
                            engine::Color color = handle->color();
                            color.a = a;
                            handle->SetColor(color);
                        },
                        alpha, duration),
                    &tinted);
    }
    template <Tinted C>
    static std::shared_ptr<Tweener> Color(C& tinted, engine::Color to, float duration) {
        engine::Handle<C> handle(&tinted);
        // Writes the whole colour, alpha included. Beside a Fade on the same object, both playing
        // by themselves, the tween made later writes last in each update and its alpha stands.
        return Made(std::make_shared<ValueTweener<engine::Color>>(
                        [handle] { return handle->color(); },
                        [handle](engine::Color color) { handle->SetColor(color); }, to, duration),
                    &tinted);
    }

    // Plain values through a getter and a setter; no target.
    static std::shared_ptr<Tweener> To(std::function<float()> get, std::function<void(float)> set, float to,
                                     float duration);
    static std::shared_ptr<Tweener> To(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                                     engine::Color to, float duration);

private:
    // Plays the tween with its target.
    static std::shared_ptr<Tweener> Made(std::shared_ptr<Tweener> tween, engine::Object* target);
    // Lists the tween and hands it back without touching its target; Made sets one first and then
    // comes here.
    static std::shared_ptr<Tweener> Played(std::shared_ptr<Tweener> tween);
};

}  // namespace tween
