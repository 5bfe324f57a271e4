#pragma once

#include <optional>
#include <string>

#include "Framework/Events/IGameEvent.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Vector3.h"

namespace OrvexGames {

// A particle effect as scripts drive it: fluent calls that place, tag, play
// and recycle it. Effects take part in the event bus.
class IParticleFX : public IGameEvent {
public:
    virtual IParticleFX& Position(engine::Vector3 position) = 0;
    virtual IParticleFX& LocalPosition(engine::Vector3 position) = 0;
    virtual IParticleFX& Position(const engine::Transform* transform) = 0;
    virtual IParticleFX& Rotation(const engine::Transform* target) = 0;
    virtual IParticleFX& Scale(engine::Vector3 scale) = 0;
    virtual IParticleFX& CameraCulling() = 0;
    virtual IParticleFX& AttachTo(engine::Transform* target) = 0;
    virtual IParticleFX& InstanceID(int instanceID) = 0;
    virtual IParticleFX& Tag(std::optional<std::string> tag) = 0;
    virtual IParticleFX& Owner(engine::GameObject* owner) = 0;
    virtual IParticleFX& VirtualLayerDepth(int virtualLayerDepth) = 0;
    // The effect's number, or -1 when it was not shown.
    virtual int Play() = 0;
    virtual IParticleFX& RecycleSmooth() = 0;
    virtual IParticleFX& Recycle() = 0;
    virtual IParticleFX& AutoRecycle() = 0;
    virtual IParticleFX& RecycleAfter(float timeInSec) = 0;
    virtual IParticleFX& PlaybackProbability(float value) = 0;

protected:
    IParticleFX() = default;
};

}  // namespace OrvexGames
