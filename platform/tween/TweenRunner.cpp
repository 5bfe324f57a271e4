/*
 * Feeds the engine's frame time to the manager, which moves the tweens.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/engine/frame/Time.h"
#include "platform/tween/TweenManager.h"

namespace tween {

void TweenRunner::Update() { TweenManager::Update(engine::Time::deltaTime()); }

}  // namespace tween
