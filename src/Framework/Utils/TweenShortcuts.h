#pragma once

#include <optional>

#include "platform/engine/values/Vector3.h"
#include "platform/lua/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace OrvexGames {

// The scripts' commonest tweens without an option table ("DOJump" to
// "DOKill"); none returns its tween. Where a Lua `OnComplete` is taken, it
// runs in a new worker when the tween completes, unless the transform has
// been destroyed.
class TweenShortcuts {
public:
    using Vector3 = engine::Vector3;

    static void DOJump(engine::Transform* transform, Vector3 to, float jumpPower, int numOfJumps, float time,
                       const lua::Ref& OnComplete, std::optional<tween::Ease> ease);
    static void DOMove(engine::Transform* transform, Vector3 to, float time, const lua::Ref& OnComplete);
    static void DOLocalJump(engine::Transform* transform, Vector3 to, float jumpPower, int numOfJumps, float time,
                            const lua::Ref& OnComplete, std::optional<tween::Ease> ease);
    static void DOLocalMove(engine::Transform* transform, Vector3 to, float time, const lua::Ref& OnComplete,
                            std::optional<tween::Ease> ease);
    static void DOPunchScale(engine::Transform* transform, Vector3 punch, float duration, std::optional<int> vibrato,
                             std::optional<int> elasticity);
    static void DORotate(engine::Transform* transform, Vector3 rotation, float duration);
    static void DOPunchRotation(engine::Transform* transform, Vector3 punch, float duration,
                                std::optional<int> vibrato, std::optional<int> elasticity,
                                const lua::Ref& onComplete);
    static void DOAnchorPos3D(engine::RectTransform* rect, Vector3 to, float duration);
    static void DOFade(engine::Image* image, float to, float duration);
    static void DOShakeAnchorPos(engine::RectTransform* rect, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut);
    // Completes every tween of the transform, then kills them.
    static void DOKill(engine::Transform* transform);
};

}  // namespace OrvexGames
