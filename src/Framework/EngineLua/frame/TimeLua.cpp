/*
 * Gives scripts the engine's frame timing as static properties, read from Time at each access;
 * timeScale is the only one with a setter, so scripts can change nothing else here.
 */
#include "Framework/EngineLua/frame/FrameLua.h"
#include "platform/engine/frame/Time.h"

namespace engine {

void DescribeLuaType(lua::Class<Time>& type) {
    type.StaticProperty("deltaTime", &Time::deltaTime)
        .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .StaticProperty("time", &Time::time)
        .StaticProperty("unscaledTime", &Time::unscaledTime)
        .StaticProperty("timeScale", &Time::timeScale, &Time::SetTimeScale)
        .StaticProperty("frameCount", &Time::frameCount)
        .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup);
}

}  // namespace engine
