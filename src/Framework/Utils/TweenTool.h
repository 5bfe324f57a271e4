#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/lua/Class.h"
#include "platform/lua/Ref.h"
#include "platform/engine/values/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Graphic;
class Object;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace OrvexGames {

// One tween per call for scripts ("TweenTool"): pops, moves, scales, fades,
// plain values, rotations, punches, shakes, S-shaped path moves, loops and
// kills. A Lua `onComplete` runs in a new worker when the tween completes,
// unless its target has been destroyed; an ease of Unset is set only where
// an operation sets its ease always.
class TweenTool {
public:
    static constexpr const char* kLuaName = "OrvexGames.TweenTool";
    using TweenPtr = std::shared_ptr<tween::Tween>;
    using Vector3 = engine::Vector3;
    using Ease = tween::Ease;

    static void KillAll(bool complete);
    static void Kill(engine::Object* target, bool complete);
    static void KillTween(const TweenPtr& tween, bool complete);

    static TweenPtr ShowPop(engine::Transform* target, float time, const lua::Ref& onComplete, Ease ease);
    static TweenPtr HidePop(engine::Transform* target, float time, const lua::Ref& onComplete, Ease ease);
    static TweenPtr Move(engine::Transform* target, Vector3 to, float time, const lua::Ref& onComplete, Ease ease);
    static TweenPtr Scale(engine::Transform* target, Vector3 to, float time, const lua::Ref& onComplete, Ease ease);
    // A sprite or sprite-shape renderer.
    static TweenPtr Fade(engine::Renderer* renderer, float to, float time, const lua::Ref& onComplete, Ease ease);
    static TweenPtr FadeText(engine::Text* text, float to, float time, const lua::Ref& onComplete, Ease ease);
    static TweenPtr FadeImage(engine::Graphic* graphic, float to, float time, const lua::Ref& onComplete, Ease ease);
    // Only the fade of `target` itself carries onComplete.
    static void FadeDeep(engine::GameObject* target, float to, float time, const lua::Ref& onComplete, Ease ease);
    static TweenPtr To(float value, float target, float time, const lua::Ref& onUpdate, const lua::Ref& onComplete);
    static TweenPtr Shake(engine::Transform* target, float duration, float strength, int vibrato, float randomness,
                          const lua::Ref& onComplete);
    static TweenPtr RotateBeyond360(engine::Transform* target, Vector3 rotation, float duration,
                                    const lua::Ref& onComplete, Ease ease);
    static TweenPtr Rotate(engine::Transform* target, Vector3 rotation, float duration, const lua::Ref& onComplete,
                           Ease ease);
    static TweenPtr RotateBeyond360Deg(engine::Transform* target, float rotation, float duration,
                                       const lua::Ref& onComplete, Ease ease);
    static TweenPtr RotateDeg(engine::Transform* target, float rotation, float duration, const lua::Ref& onComplete,
                              Ease ease);
    static TweenPtr SetLoops(const TweenPtr& tween, int loops, tween::LoopType type);
    static TweenPtr PunchPosition(engine::Transform* target, Vector3 punch, float duration, int vibrato,
                                  float elasticity, const lua::Ref& onComplete, Ease ease);
    static TweenPtr PunchRotate(engine::Transform* target, Vector3 punch, float duration, int vibrato,
                                float elasticity, const lua::Ref& onComplete, Ease ease);
    static TweenPtr PunchScale(engine::Transform* target, Vector3 punch, float duration, int vibrato,
                               float elasticity, const lua::Ref& onComplete, Ease ease);
    static TweenPtr ShakePosition(engine::Transform* target, float strength, int vibrato, float randomness,
                                  float duration, const lua::Ref& onComplete, Ease ease);
    static TweenPtr ShakeRotation(engine::Transform* target, float strength, int vibrato, float randomness,
                                  float duration, const lua::Ref& onComplete, Ease ease);
    static TweenPtr ShakeScale(engine::Transform* target, float strength, int vibrato, float randomness,
                               float duration, const lua::Ref& onComplete, Ease ease);
    static TweenPtr SMove(engine::Transform* target, Vector3 to, float crossPoint, float angleDegrees,
                          const std::vector<float>& normalsMagnitude, float duration, const lua::Ref& onComplete,
                          Ease ease);
    static TweenPtr SMoveLocal(engine::Transform* target, Vector3 to, float crossPoint, float angleDegrees,
                               const std::vector<float>& normalsMagnitude, float duration,
                               const lua::Ref& onComplete, Ease ease);

    // Fills the S-path's six points (not published to scripts): the cross
    // point, its control points and the end, as the path tween takes them.
    static const std::array<Vector3, 6>& PreparePath(Vector3 start, Vector3 to, float crossPoint,
                                                     float angleDegrees, const std::vector<float>& normalsMagnitude);

    // Lets go of the tweens' Lua callbacks before the state closes.
    static void Close();

private:
    static std::array<Vector3, 6> _path;
};

void DescribeLuaType(lua::Class<TweenTool>& type);

}  // namespace OrvexGames
